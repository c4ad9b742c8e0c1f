#pragma once
// An output stream that loses everything written to it, as standard output does when it is
// redirected to /dev/full or a pipe nobody reads.

#include <ostream>
#include <streambuf>

namespace stavik {

class FullStreamBuf : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

class FullStream : public std::ostream {
 public:
  FullStream() : std::ostream(&buffer_) {}

 private:
  FullStreamBuf buffer_;
};

}  // namespace stavik
