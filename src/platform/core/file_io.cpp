#include "platform/core/file_io.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/errors.h"

namespace stavik {

std::string ReadWholeFile(const std::string& path) {
  std::error_code error;
  // Checked first: opening a directory "succeeds", and reading a pipe could block forever.
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) {
    throw FileError("cannot read '" + path + "': file not found");
  }
  if (!std::filesystem::is_regular_file(status)) {
    throw FileError("cannot read '" + path + "': not a regular file");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError("cannot read '" + path + "': cannot open the file");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError("cannot read '" + path + "': read error");
  return bytes;
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    const std::string& line_end) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw FileError("cannot write '" + path + "': cannot create the file");
  for (const std::string& line : lines) out << line << line_end;
  out.flush();
  if (!out) throw FileError("cannot write '" + path + "': write error");
}

}  // namespace stavik
