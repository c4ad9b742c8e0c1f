#include "platform/gfx/font_cache.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "platform/base/cp1252.h"
#include "platform/gfx/mul_div.h"
#include "platform/gfx/screen.h"

namespace stavik {

namespace {

// Sizes beyond this are refused as bad input: they would only allocate huge glyph images.
constexpr int kMaxPixelSize = 500;
constexpr int kDefaultPoints = 8;
// Monochrome glyphs hinted by the font's own instructions, outlines only.
constexpr FT_Int32 kGlyphLoadFlags = FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP;

std::string Lowercase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = char(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// Classic desktop families and the installed metric-compatible faces that stand in for them.
struct Alias {
  const char* name;
  const char* family;
};
constexpr std::array<Alias, 12> kAliases = {{
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"tahoma", "Liberation Sans"},
    {"ms shell dlg", "Liberation Sans"},
    {"ms shell dlg 2", "Liberation Sans"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"fixedsys", "Liberation Mono"},
    {"times new roman", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
}};

int ScaleUp(long units, int pixel_size, int units_per_em) {
  if (units_per_em <= 0) return 0;
  const long long scaled = (long long)units * pixel_size;
  return int(scaled >= 0 ? (scaled + units_per_em - 1) / units_per_em : scaled / units_per_em);
}

int ScaleRound(long units, int pixel_size, int units_per_em) {
  if (units_per_em <= 0) return 0;
  const long long scaled = (long long)units * pixel_size;
  const long long half = units_per_em / 2;
  return int(scaled >= 0 ? (scaled + half) / units_per_em : -((-scaled + half) / units_per_em));
}

// ---- FreeType and fontconfig, set up once ----

class FreeTypeLibrary {
 public:
  FreeTypeLibrary() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~FreeTypeLibrary() {
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }
  FT_Library Get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

struct FaceFile {
  std::string path;
  int index = 0;
  bool synthetic_bold = false;
  bool synthetic_italic = false;
};

// The font folders and caches of a standard installation, without the system's rules. Parsing
// those rules (dozens of XML files) costs more than all else a short script run does, and the
// families this program names need none of them: a family found here by its own name is the
// face the full configuration would give too.
constexpr const char* kFoldersOnlyConfig = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
</fontconfig>
)";

// The folders the Liberation fonts install to, the faces that stand in for every family the
// windows name (kAliases): only their own cache is read, not those of every font on the system,
// which a window's start would otherwise map and walk through.
constexpr const char* kLiberationConfig = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
</fontconfig>
)";

// `text` made a configuration of its own. Null when the user points fontconfig at a
// configuration of their own, or when the folders cannot be read: then only the full
// configuration is asked.
FcConfig* ConfigOf(const char* text) {
  for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
    if (std::getenv(variable) != nullptr) return nullptr;
  }
  FcConfig* created = FcConfigCreate();
  if (created == nullptr) return nullptr;
  if (FcConfigParseAndLoadFromMemory(created, reinterpret_cast<const FcChar8*>(text), FcFalse) ==
          FcFalse ||
      FcConfigBuildFonts(created) == FcFalse) {
    FcConfigDestroy(created);
    return nullptr;
  }
  return created;
}

FcConfig* FoldersOnlyConfig() {
  static FcConfig* const config = ConfigOf(kFoldersOnlyConfig);
  return config;
}

FcConfig* LiberationConfig() {
  static FcConfig* const config = ConfigOf(kLiberationConfig);
  return config;
}

// The face of `family` in `config` (null: the system's full configuration). With `exact`, a
// match of another family (fontconfig always offers some face) counts as none.
std::optional<FaceFile> MatchFaceFile(FcConfig* config, const std::string& family, bool bold,
                                      bool italic, bool exact) {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return std::nullopt;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;
  std::optional<FaceFile> face;
  FcChar8* file = nullptr;
  FcChar8* found_family = nullptr;
  const bool wanted =
      !exact ||
      (FcPatternGetString(match, FC_FAMILY, 0, &found_family) == FcResultMatch &&
       found_family != nullptr &&
       FcStrCmpIgnoreCase(found_family, reinterpret_cast<const FcChar8*>(family.c_str())) == 0);
  if (wanted && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
    face = FaceFile{};
    face->path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face->index = index;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    face->synthetic_bold = bold && weight < FC_WEIGHT_DEMIBOLD;
    face->synthetic_italic = italic && slant == FC_SLANT_ROMAN;
  }
  FcPatternDestroy(match);
  return face;
}

// The face of `family` itself in `config`, or none when it holds no such family: the family's
// few faces are listed and the nearest in slant, then width, then weight is taken, which is the
// face matching would give, without scoring every face of the system against the request (that
// scoring cost a scripted run more than all its other font work).
std::optional<FaceFile> ListFaceFile(FcConfig* config, const std::string& family, bool bold,
                                     bool italic) {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return std::nullopt;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcObjectSet* objects =
      FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
  FcFontSet* faces = objects != nullptr ? FcFontList(config, pattern, objects) : nullptr;
  if (objects != nullptr) FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  if (faces == nullptr) return std::nullopt;
  const int want_weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  const int want_slant = italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN;
  std::optional<FaceFile> best;
  long best_distance = 0;
  for (int i = 0; i < faces->nfont; ++i) {
    FcPattern* face = faces->fonts[i];
    FcChar8* name = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetString(face, FC_FAMILY, 0, &name) != FcResultMatch || name == nullptr ||
        FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) != 0 ||
        FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch || file == nullptr)
      continue;
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
    FcPatternGetInteger(face, FC_INDEX, 0, &index);
    FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(face, FC_SLANT, 0, &slant);
    FcPatternGetInteger(face, FC_WIDTH, 0, &width);
    const long distance = std::abs(slant - want_slant) * 1000000L +
                          std::abs(width - FC_WIDTH_NORMAL) * 1000L +
                          std::abs(weight - want_weight);
    if (best && distance >= best_distance) continue;
    best_distance = distance;
    best = FaceFile{reinterpret_cast<const char*>(file), index, bold && weight < FC_WEIGHT_DEMIBOLD,
                    italic && slant == FC_SLANT_ROMAN};
  }
  FcFontSetDestroy(faces);
  return best;
}

std::optional<FaceFile> MatchFaceFile(const std::string& family, bool bold, bool italic) {
  if (family.starts_with("liberation ")) {  // the cache key's family is in lower case
    if (FcConfig* liberation = LiberationConfig()) {
      if (auto face = ListFaceFile(liberation, family, bold, italic)) return face;
    }
  }
  if (FcConfig* folders_only = FoldersOnlyConfig()) {
    if (auto face = ListFaceFile(folders_only, family, bold, italic)) return face;
  }
  if (FcInit() == FcFalse) return std::nullopt;
  return MatchFaceFile(nullptr, family, bold, italic, false);
}

// ---- A face at one pixel size ----

class FreeTypeFontInstance final : public FontInstance {
 public:
  FreeTypeFontInstance(FT_Library library, const FaceFile& file, int requested_height)
      : file_(file) {
    if (library == nullptr ||
        FT_New_Face(library, file.path.c_str(), FT_Long(file.index), &face_) != 0) {
      face_ = nullptr;
    }
    if (face_ != nullptr && (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0)) {
      FT_Done_Face(face_);
      face_ = nullptr;
    }
    SetUpMetrics(requested_height);
    if (face_ != nullptr && FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixel_size_)) != 0) {
      FT_Done_Face(face_);
      face_ = nullptr;
    }
    if (face_ != nullptr && file_.synthetic_italic) {
      FT_Matrix shear = {0x10000, 0x3333, 0, 0x10000};  // lean right by a fifth
      FT_Set_Transform(face_, &shear, nullptr);
    }
  }

  ~FreeTypeFontInstance() override {
    if (face_ != nullptr) FT_Done_Face(face_);
  }

  const TextMetrics& Metrics() const override { return metrics_; }

  int Advance(unsigned char byte) override {
    if (!advance_known_[byte]) {
      advances_[byte] = MeasureAdvance(byte);
      advance_known_[byte] = true;
    }
    return advances_[byte];
  }

  const GlyphImage& Glyph(unsigned char byte) override {
    if (!glyphs_[byte]) glyphs_[byte] = Render(byte);
    return *glyphs_[byte];
  }

  LineDecoration Underline() const override { return underline_; }
  LineDecoration Strikeout() const override { return strikeout_; }

 private:
  // Design-unit vertical metrics: the Windows ascent and descent where the font has them.
  void SetUpMetrics(int requested_height) {
    int units_per_em = 2048;
    long ascender = 1854;  // plausible values for a face that failed to load
    long descender = 434;
    long average_width = 904;
    if (face_ != nullptr) {
      units_per_em = face_->units_per_EM;
      ascender = face_->ascender;
      descender = -face_->descender;
      average_width = units_per_em / 2;
      if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2))) {
        if (os2->usWinAscent + os2->usWinDescent > 0) {
          ascender = os2->usWinAscent;
          descender = os2->usWinDescent;
        }
        if (os2->xAvgCharWidth > 0) average_width = os2->xAvgCharWidth;
      }
    }
    if (ascender + descender <= 0) {
      ascender = units_per_em * 9 / 10;
      descender = units_per_em - ascender;
    }
    const long cell_units = ascender + descender;
    units_per_em_ = units_per_em;
    if (requested_height > 0) {
      // A cell height: the em is what is left of it after the font's extra leading.
      const int cell = std::min(requested_height, kMaxPixelSize);
      pixel_size_ = std::max(1, ScaleRound(long(cell) * units_per_em, 1, int(cell_units)));
      pixel_size_ = std::min(pixel_size_, kMaxPixelSize);
      metrics_.ascent = ScaleRound(long(cell) * ascender, 1, int(cell_units));
      metrics_.descent = cell - metrics_.ascent;
    } else {
      pixel_size_ = std::clamp(-requested_height, 1, kMaxPixelSize);
      metrics_.ascent = ScaleUp(ascender, pixel_size_, units_per_em);
      metrics_.descent = ScaleUp(descender, pixel_size_, units_per_em);
    }
    metrics_.height = metrics_.ascent + metrics_.descent;
    metrics_.internal_leading = std::max(0, metrics_.height - pixel_size_);
    metrics_.average_char_width = std::max(1, ScaleRound(average_width, pixel_size_, units_per_em));

    long underline_position = -units_per_em / 10;
    long underline_thickness = units_per_em / 20;
    long strikeout_position = ascender / 3;
    long strikeout_size = underline_thickness;
    if (face_ != nullptr) {
      if (face_->underline_thickness > 0) {
        underline_position = face_->underline_position;
        underline_thickness = face_->underline_thickness;
      }
      if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2))) {
        if (os2->yStrikeoutSize > 0) {
          strikeout_position = os2->yStrikeoutPosition;
          strikeout_size = os2->yStrikeoutSize;
        }
      }
    }
    underline_.thickness = std::max(1, ScaleRound(underline_thickness, pixel_size_, units_per_em));
    underline_.offset = std::max(1, ScaleRound(-underline_position, pixel_size_, units_per_em));
    // Keep the underline inside the cell.
    underline_.offset =
        std::min(underline_.offset, std::max(0, metrics_.descent - underline_.thickness));
    strikeout_.thickness = std::max(1, ScaleRound(strikeout_size, pixel_size_, units_per_em));
    strikeout_.offset = -ScaleRound(strikeout_position, pixel_size_, units_per_em);
  }

  FT_UInt GlyphIndex(unsigned char byte) const {
    return FT_Get_Char_Index(face_, FT_ULong(Cp1252ToCodePoint(byte)));
  }

  // The advance of the glyph as hinted for the pixel grid, the same hinting that shapes the
  // drawn glyph: each glyph then sits in its own cell and the gaps between letters stay even
  // (rounded design widths let a hinted glyph drift against its neighbours: "v alue").
  int MeasureAdvance(unsigned char byte) {
    if (face_ == nullptr) return metrics_.average_char_width;
    if (FT_Load_Glyph(face_, GlyphIndex(byte), kGlyphLoadFlags) != 0) return 0;
    const FT_Pos advance = face_->glyph->advance.x;  // 26.6 fixed point, whole pixels
    return int((advance + 32) >> 6) + (file_.synthetic_bold ? 1 : 0);
  }

  GlyphImage Render(unsigned char byte) {
    GlyphImage image;
    if (face_ == nullptr) return image;
    if (FT_Load_Glyph(face_, GlyphIndex(byte), kGlyphLoadFlags) != 0) {
      return image;
    }
    FT_GlyphSlot slot = face_->glyph;
    if (file_.synthetic_bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Outline_EmboldenXY(&slot->outline, 64, 0);  // one pixel wider strokes
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return image;
    const FT_Bitmap& bits = slot->bitmap;
    if (bits.pixel_mode != FT_PIXEL_MODE_MONO) return image;
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    image.width = int(bits.width);
    image.height = int(bits.rows);
    image.mask.assign(std::size_t(image.width) * std::size_t(image.height), 0);
    for (int y = 0; y < image.height; ++y) {
      const unsigned char* row =
          bits.pitch >= 0
              ? bits.buffer + std::ptrdiff_t(y) * bits.pitch
              : bits.buffer + std::ptrdiff_t(image.height - 1 - y) * (-std::ptrdiff_t(bits.pitch));
      for (int x = 0; x < image.width; ++x) {
        if (row[x >> 3] & (0x80 >> (x & 7))) {
          image.mask[std::size_t(y) * std::size_t(image.width) + std::size_t(x)] = 1;
        }
      }
    }
    return image;
  }

  FaceFile file_;
  FT_Face face_ = nullptr;
  int pixel_size_ = 1;
  int units_per_em_ = 2048;
  TextMetrics metrics_;
  LineDecoration underline_;
  LineDecoration strikeout_;
  std::array<int, 256> advances_{};
  std::array<bool, 256> advance_known_{};
  std::array<std::optional<GlyphImage>, 256> glyphs_;
};

// ---- The cache ----

struct FaceKey {
  std::string family;  // lower case
  bool bold;
  bool italic;
  auto operator<=>(const FaceKey&) const = default;
};

struct InstanceKey {
  FaceKey face;
  int height;
  auto operator<=>(const InstanceKey&) const = default;
};

class FontCache {
 public:
  FontInstance& Find(const Font& font) {
    // Most text is drawn in the font used just before.
    if (last_ != nullptr && last_font_.height == font.height && last_font_.bold == font.bold &&
        last_font_.italic == font.italic && last_font_.name == font.name &&
        last_pixels_per_inch_ == ScreenPixelsPerInch()) {
      return *last_;
    }
    const int height =
        font.height != 0 ? font.height : -MulDiv(kDefaultPoints, ScreenPixelsPerInch(), 72);
    InstanceKey key{{Lowercase(AliasedFamily(font.name)), font.bold, font.italic}, height};
    auto found = instances_.find(key);
    if (found == instances_.end()) {
      const FaceFile file = Resolve(key.face).value_or(FaceFile{});
      found =
          instances_
              .emplace(key, std::make_unique<FreeTypeFontInstance>(library_.Get(), file, height))
              .first;
    }
    last_ = found->second.get();
    last_font_ = font;
    last_pixels_per_inch_ = ScreenPixelsPerInch();
    return *last_;
  }

  std::optional<FaceFile> Resolve(const FaceKey& key) {
    auto found = files_.find(key);
    if (found == files_.end()) {
      found = files_.emplace(key, MatchFaceFile(key.family, key.bold, key.italic)).first;
    }
    return found->second;
  }

 private:
  FreeTypeLibrary library_;  // declared first: destroyed after the faces
  std::map<FaceKey, std::optional<FaceFile>> files_;
  std::map<InstanceKey, std::unique_ptr<FontInstance>> instances_;
  FontInstance* last_ = nullptr;
  Font last_font_;
  int last_pixels_per_inch_ = 0;
};

FontCache& TheFontCache() {
  static FontCache cache;
  return cache;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig 2.14 loses a few bytes while it parses the system's configuration files, once per
// process. That is the library's own leak, not ours; keep it out of leak reports.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

std::string AliasedFamily(const std::string& name) {
  const std::string lower = Lowercase(name);
  if (lower.empty()) return "Liberation Sans";
  for (const Alias& alias : kAliases) {
    if (lower == alias.name) return alias.family;
  }
  return Cp1252ToUtf8(name);
}

FontInstance& FindFontInstance(const Font& font) {
  return TheFontCache().Find(font);
}

std::string FontFileFor(const Font& font) {
  const FaceKey key{Lowercase(AliasedFamily(font.name)), font.bold, font.italic};
  const std::optional<FaceFile> file = TheFontCache().Resolve(key);
  return file ? file->path : std::string();
}

}  // namespace stavik
