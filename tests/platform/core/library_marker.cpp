// The only code of a static library whose embedded files nobody references directly: the
// files must still reach every executable that links the library.
namespace stavik::test {
int LibraryMarker() {
  return 1;
}
}  // namespace stavik::test
