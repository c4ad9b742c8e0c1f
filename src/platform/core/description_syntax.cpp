/*
 * Turns window-description text into the Object and Value tree declared in the header, in two
 * layers: a Lexer that cuts the bytes into tokens, and a recursive-descent Parser that holds one
 * token of lookahead and asks the lexer for the next with Advance. Every problem is thrown as a
 * SyntaxError carrying its line. ParseDescription turns that into a LoaderError naming the file,
 * and ParseValue turns it into a PropertyError quoting the text. Because an error unwinds before
 * any result exists, the caller gets either the whole tree or nothing. Nesting of objects, lists,
 * collections and nested objects is capped by kMaxDepth.
 */
#include "platform/core/description_syntax.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <utility>

#include "platform/base/cp1252.h"
#include "platform/core/class_info.h"
#include "platform/core/errors.h"

namespace stavik::description {

namespace {

// Deeper nesting than any window needs; it keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 64;

// The current lookahead token; only the fields that match `type` mean anything, and Next resets
// all of them before reading.
struct Token {
  enum class Type { End, Identifier, Integer, Float, String, Symbol };
  Type type = Type::End;
  int line = 1;
  std::string text;  // identifier, decoded string, or the symbol character
  std::int64_t integer = 0;
  double real = 0;
};

// Thrown inside the parser with the line; turned into LoaderError or PropertyError.
struct SyntaxError {
  int line;
  std::string problem;
};

// ASCII letters, digits and underscores, whatever the locale.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsIdentStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsIdentChar(char c) {
  return IsIdentStart(c) || IsDigit(c);
}

// Printable ASCII is shown quoted and anything else by its decimal code, so a tab gives "#9" and a
// 0xE9 byte gives "#233".
std::string Describe(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte > 32 && byte < 127) return std::string("'") + c + "'";
  return "#" + std::to_string(byte);
}

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {
    // Only the position moves past the mark; line_ stays 1, so the first real line is still
    // numbered 1.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a UTF-8 byte-order mark
  }

  // The next token into `token`, whose text keeps its buffer from one token to the next.
  void Next(Token& token) {
    // Blanks are skipped first, so token.line is the line on which the token itself starts.
    SkipBlanks();
    token.type = Token::Type::End;
    token.line = line_;
    token.text.clear();
    token.integer = 0;
    token.real = 0;
    // At the end of the text the token stays End with cleared fields, and every later call returns
    // End again.
    if (pos_ >= text_.size()) return;
    const char c = text_[pos_];
    if (IsIdentStart(c)) {
      token.type = Token::Type::Identifier;
      token.text.assign(ReadIdentifier());
    } else if (IsDigit(c) || c == '$' ||
               (c == '-' && pos_ + 1 < text_.size() &&
                (IsDigit(text_[pos_ + 1]) || text_[pos_ + 1] == '$'))) {
      // A '-' starts a number only when a digit or '$' follows at once; "-x" throws "unexpected
      // character '-'", since '-' is not among the symbols.
      ReadNumber(token);
    } else if (c == '\'' || c == '#') {
      token.type = Token::Type::String;
      token.text = ReadString();
    } else if (std::string_view("=:[](),<>+").find(c) != std::string_view::npos) {
      token.type = Token::Type::Symbol;
      token.text.assign(1, c);
      ++pos_;
    } else {
      // This also catches any byte above 127 outside a string.
      throw SyntaxError{line_, "unexpected character " + Describe(c)};
    }
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        return;
      }
    }
  }

  // Returns a view into the source text. "Font.Name" is one identifier. In "Font.1" the dot is
  // left unread, and the next Next call throws on it.
  std::string_view ReadIdentifier() {
    const std::size_t start = pos_;
    for (;;) {
      while (pos_ < text_.size() && IsIdentChar(text_[pos_])) ++pos_;
      // A dotted path continues only with another identifier right after the dot.
      if (pos_ + 1 < text_.size() && text_[pos_] == '.' && IsIdentStart(text_[pos_ + 1])) {
        ++pos_;
        continue;
      }
      return text_.substr(start, pos_ - start);
    }
  }

  void ReadNumber(Token& token) {
    const std::size_t start = pos_;
    const bool negative = text_[pos_] == '-';
    if (negative) ++pos_;
    // Hexadecimal form: "$FF" gives 255 and "-$10" gives -16.
    if (text_[pos_] == '$') {
      ++pos_;
      const std::size_t digits = pos_;
      while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      std::uint64_t value = 0;
      auto [end, error] = std::from_chars(text_.data() + digits, text_.data() + pos_, value, 16);
      // Only values up to INT64_MAX pass, so "$8000000000000000" is rejected even when negated.
      // More than 16 digits makes from_chars report out of range.
      if (digits == pos_ || error != std::errc() ||
          value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        throw SyntaxError{line_, "malformed hexadecimal number"};
      }
      token.type = Token::Type::Integer;
      // The negation cannot overflow, because value is at most INT64_MAX here.
      token.integer =
          negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
      CheckNumberEnd();
      return;
    }
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    bool is_float = false;
    if (pos_ + 1 < text_.size() && text_[pos_] == '.' && IsDigit(text_[pos_ + 1])) {
      is_float = true;
      ++pos_;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      std::size_t exp = pos_ + 1;
      if (exp < text_.size() && (text_[exp] == '+' || text_[exp] == '-')) ++exp;
      if (exp < text_.size() && IsDigit(text_[exp])) {
        is_float = true;
        pos_ = exp;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
      }
    }
    CheckNumberEnd();
    // `first` starts at the '-' when there is one, and from_chars accepts a leading minus for both
    // integers and doubles.
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    if (is_float) {
      auto [end, error] = std::from_chars(first, last, token.real);
      // "1e999" and "99999999999999999999" both end up here as out of range.
      if (error != std::errc() || end != last) {
        throw SyntaxError{line_, "number " + std::string(first, last) + " is out of range"};
      }
      token.type = Token::Type::Float;
    } else {
      auto [end, error] = std::from_chars(first, last, token.integer);
      if (error != std::errc() || end != last) {
        throw SyntaxError{line_, "number " + std::string(first, last) + " is out of range"};
      }
      token.type = Token::Type::Integer;
    }
  }

  // Rejects a number glued to a letter, digit-free dot or underscore, such as "12px" or "1.2.3",
  // where the second '.' is caught.
  void CheckNumberEnd() {
    if (pos_ < text_.size() && (IsIdentChar(text_[pos_]) || text_[pos_] == '.')) {
      throw SyntaxError{line_, "malformed number"};
    }
  }

  // Adjacent quoted parts and #nnn bytes form one string: 'abc'#13#10'def'.
  std::string ReadString() {
    std::string result;
    while (pos_ < text_.size()) {
      if (text_[pos_] == '\'') {
        result += ReadQuoted();
      } else if (text_[pos_] == '#') {
        result += ReadByte();
      } else {
        break;
      }
    }
    return result;
  }

  // Quoted text is UTF-8 in the file and comes back as Windows-1252. A doubled quote stands for
  // one quote, so 'it''s' gives it's. A quoted part cannot span lines.
  std::string ReadQuoted() {
    ++pos_;  // the opening quote
    std::string utf8;
    for (;;) {
      if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r') {
        throw SyntaxError{line_, "unterminated string"};
      }
      if (text_[pos_] == '\'') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
          utf8 += '\'';
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      utf8 += text_[pos_++];
    }
    // NUL never occurs in the source part, so a NUL in the result marks a failed conversion.
    if (utf8.find('\0') != std::string::npos) throw SyntaxError{line_, "NUL byte in a string"};
    std::string converted = Utf8ToCp1252(utf8, '\0');
    if (converted.find('\0') != std::string::npos) {
      throw SyntaxError{line_, "string holds malformed UTF-8 or a character outside Windows-1252"};
    }
    return converted;
  }

  // "#65" and "#$41" both give 'A'. In base 10 the scan stops at the first hex letter, so "#13A"
  // yields 13 and leaves "A" as the next token.
  char ReadByte() {
    ++pos_;  // '#'
    int base = 10;
    if (pos_ < text_.size() && text_[pos_] == '$') {
      base = 16;
      ++pos_;
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_]))) {
      if (base == 10 && !IsDigit(text_[pos_])) break;
      ++pos_;
    }
    unsigned value = 0;
    auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, value, base);
    // An empty code, a code above 255, or one too large for unsigned all throw here.
    if (start == pos_ || error != std::errc() || value > 255) {
      throw SyntaxError{line_, "character code after '#' must be a number from 0 to 255"};
    }
    // A #0 code is accepted here, unlike a NUL between quotes.
    return static_cast<char>(value);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// The constructor reads the first token, so token_ always holds the next unconsumed token and each
// Parse method leaves it just past what it read.
class Parser {
 public:
  explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

  Object ParseFile() {
    if (!IsKeyword("object")) throw SyntaxError{token_.line, "expected 'object' at the start"};
    Object root = ParseObject(0);
    if (token_.type != Token::Type::End) {
      throw SyntaxError{token_.line, "unexpected text after the final 'end'"};
    }
    return root;
  }

  // The whole text must be one value, so "1 2" fails at the 2.
  Value ParseSingleValue() {
    Value value = ParseValue(0);
    if (token_.type != Token::Type::End)
      throw SyntaxError{token_.line, "unexpected text after the value"};
    return value;
  }

 private:
  void Advance() { lexer_.Next(token_); }

  bool IsKeyword(std::string_view word) const {
    return token_.type == Token::Type::Identifier && SameName(token_.text, word);
  }
  // Reading text[0] is fine because every symbol token holds exactly one character.
  bool IsSymbol(char c) const { return token_.type == Token::Type::Symbol && token_.text[0] == c; }

  void ExpectSymbol(char c, std::string_view context) {
    if (!IsSymbol(c)) {
      throw SyntaxError{token_.line, "expected '" + std::string(1, c) + "' " +
                                         std::string(context) + ", found " + Found()};
    }
    Advance();
  }

  std::string ExpectName(std::string_view what) {
    // Dotted identifiers are refused, so component names, class names, set members and bare
    // identifier values are single words.
    if (token_.type != Token::Type::Identifier || token_.text.find('.') != std::string::npos) {
      throw SyntaxError{token_.line, "expected " + std::string(what) + ", found " + Found()};
    }
    // Moving the text out is fine, because Next clears token_.text and refills it.
    std::string name = std::move(token_.text);
    Advance();
    return name;
  }

  std::string Found() const {
    switch (token_.type) {
      case Token::Type::End:
        return "the end of the file";
      case Token::Type::String:
        return "a string";
      case Token::Type::Integer:
      case Token::Type::Float:
        return "a number";
      default:
        return "'" + token_.text + "'";
    }
  }

  static void CheckDepth(int depth, int line) {
    // Depth 0 is the root, so at most 65 levels are accepted.
    if (depth > kMaxDepth) throw SyntaxError{line, "nesting is too deep"};
  }

  // At the keyword 'object'.
  Object ParseObject(int depth) {
    // Children and properties go into entries interleaved, in the order the file gives them.
    CheckDepth(depth, token_.line);
    Object object;
    object.line = token_.line;
    Advance();
    object.name = ExpectName("a component name");
    ExpectSymbol(':', "after the component name");
    object.class_name = ExpectName("a class name");
    for (;;) {
      if (IsKeyword("end")) {
        Advance();
        return object;
      }
      if (token_.type == Token::Type::End) {
        // Reported at the line where the object opened, which points at the unclosed block rather
        // than at the end of the file.
        throw SyntaxError{object.line, "object '" + object.name + "' is not closed by 'end'"};
      }
      Object::Entry entry;
      if (IsKeyword("object")) {
        // Only child objects increase the depth; a property's value is parsed at the depth of its
        // object.
        entry.child = std::make_unique<Object>(ParseObject(depth + 1));
      } else {
        entry.property = std::make_unique<Property>(ParseProperty(depth));
      }
      object.entries.push_back(std::move(entry));
    }
  }

  Property ParseProperty(int depth) {
    Property property;
    property.line = token_.line;
    // Rejecting 'item' gives a clear message for a stray item outside '<' and '>'. Unlike names,
    // the property path may be dotted.
    if (token_.type != Token::Type::Identifier || IsKeyword("item")) {
      throw SyntaxError{token_.line, "expected a property name, found " + Found()};
    }
    property.path = std::move(token_.text);
    Advance();
    if (!IsSymbol('=')) {  // the message is built only when needed: this runs for every property
      throw SyntaxError{token_.line,
                        "expected '=' after property '" + property.path + "', found " + Found()};
    }
    Advance();
    property.value = ParseValue(depth);
    return property;
  }

  // Properties up to 'end' (nested objects and collection items).
  std::vector<Property> ParseProperties(int depth, int opened_at, std::string_view what) {
    // Serves nested objects and collection items. A child 'object' here is read as a property
    // named object and then fails for lack of '='.
    std::vector<Property> properties;
    while (!IsKeyword("end")) {
      if (token_.type == Token::Type::End) {
        throw SyntaxError{opened_at, std::string(what) + " is not closed by 'end'"};
      }
      properties.push_back(ParseProperty(depth));
    }
    Advance();
    return properties;
  }

  // Numbers, strings and identifiers are decided by token type; a Symbol token falls through to
  // the bracket forms below.
  Value ParseValue(int depth) {
    CheckDepth(depth, token_.line);
    Value value;
    value.line = token_.line;
    switch (token_.type) {
      case Token::Type::Integer:
        value.type = Value::Type::Integer;
        value.integer = token_.integer;
        Advance();
        return value;
      case Token::Type::Float:
        value.type = Value::Type::Float;
        value.real = token_.real;
        Advance();
        return value;
      case Token::Type::String:
        value.type = Value::Type::String;
        value.text = std::move(token_.text);
        Advance();
        while (IsSymbol('+')) {  // 'long text ' + 'continued'
          Advance();
          if (token_.type != Token::Type::String) {
            throw SyntaxError{token_.line, "expected a string after '+', found " + Found()};
          }
          // Adjacent parts joined by '+' become one String value that keeps the line of its first
          // part.
          value.text += token_.text;
          Advance();
        }
        return value;
      case Token::Type::Identifier:
        // "object ... end" as a value is a nested object with no name or class that holds only
        // properties.
        if (IsKeyword("object")) {
          Advance();
          value.type = Value::Type::Object;
          value.properties = ParseProperties(depth + 1, value.line, "nested object");
          return value;
        }
        value.type = Value::Type::Identifier;
        value.text = ExpectName("a value");
        return value;
      case Token::Type::Symbol:
        break;
      case Token::Type::End:
        throw SyntaxError{token_.line, "expected a value, found the end of the file"};
    }
    // "[]" is an empty set and "[a, b]" has two members; "[a,]" fails at ExpectName.
    if (IsSymbol('[')) {
      Advance();
      value.type = Value::Type::Set;
      if (!IsSymbol(']')) {
        value.names.push_back(ExpectName("a set member"));
        while (IsSymbol(',')) {
          Advance();
          value.names.push_back(ExpectName("a set member"));
        }
      }
      ExpectSymbol(']', "to close the set");
      return value;
    }
    // List items have no separators, as in "(1 'x' [a])", and each may itself be any value one
    // level deeper.
    if (IsSymbol('(')) {
      Advance();
      value.type = Value::Type::List;
      while (!IsSymbol(')')) {
        if (token_.type == Token::Type::End)
          throw SyntaxError{value.line, "list is not closed by ')'"};
        value.list.push_back(ParseValue(depth + 1));
      }
      Advance();
      return value;
    }
    // A collection is "<item A = 1 end item A = 2 end>", and each item's properties form one inner
    // vector.
    if (IsSymbol('<')) {
      Advance();
      value.type = Value::Type::Collection;
      while (!IsSymbol('>')) {
        if (!IsKeyword("item"))
          throw SyntaxError{token_.line, "expected 'item' or '>', found " + Found()};
        const int item_line = token_.line;
        Advance();
        value.items.push_back(ParseProperties(depth + 1, item_line, "item"));
      }
      Advance();
      return value;
    }
    // Any other symbol where a value belongs, such as '=' or ')', ends up here.
    throw SyntaxError{token_.line, "expected a value, found " + Found()};
  }

  Lexer lexer_;
  Token token_;
};

}  // namespace

Object ParseDescription(std::string_view text, std::string_view file_name) {
  try {
    return Parser(text).ParseFile();
  } catch (const SyntaxError& error) {
    throw LoaderError(std::string(file_name), error.line, error.problem);
  }
}

Value ParseValue(std::string_view text) {
  try {
    return Parser(text).ParseSingleValue();
  } catch (const SyntaxError& error) {
    throw PropertyError("malformed value '" + std::string(text) + "': " + error.problem);
  }
}

// Phrases for error messages; the final return covers values outside the enumeration.
std::string_view TypeName(Value::Type type) {
  switch (type) {
    case Value::Type::Integer:
      return "an integer";
    case Value::Type::Float:
      return "a float";
    case Value::Type::String:
      return "a string";
    case Value::Type::Identifier:
      return "a name";
    case Value::Type::Set:
      return "a set";
    case Value::Type::List:
      return "a list";
    case Value::Type::Collection:
      return "a collection";
    case Value::Type::Object:
      return "a nested object";
  }
  return "a value";
}

}  // namespace stavik::description
