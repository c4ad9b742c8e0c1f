#pragma once
// Everything of the number text conversion in one include.

#include "numtext/degree_text.h"
#include "numtext/digit_writers.h"
#include "numtext/dt_label.h"
#include "numtext/engineering_text.h"
#include "numtext/float_reader.h"
#include "numtext/float_writer.h"
#include "numtext/integer_reader.h"
#include "numtext/math_helpers.h"
#include "numtext/month_names.h"
#include "numtext/separator.h"
