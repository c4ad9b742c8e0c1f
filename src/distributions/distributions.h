#pragma once

// Everything the calculator needs of its four distributions.

#include "distributions/chi_square.h"
#include "distributions/degrees_of_freedom.h"
#include "distributions/fisher_f.h"
#include "distributions/gamma_beta.h"
#include "distributions/normal.h"
#include "distributions/student_t.h"
