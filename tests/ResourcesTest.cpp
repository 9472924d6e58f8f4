// The resources as they stand in both compiled executables: the resource compiler adds and drops
// style bits of its own accord.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/support/Messages.h"
#include "tests/support/Program.h"
#include "tests/support/Text.h"

namespace {

// This is 0x0411, the form in which the version block below gives the language.
constexpr LANGID kJapanese = 1041;
constexpr LANGID kEnglish = 1033;

// Reads the fields of a resource one after another.
class Reader {
 public:
  // The view does not own the bytes, so the module they come from must stay loaded while the
  // reader is used.
  explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

  template <class Field>
  Field Read() {
    // The copy goes byte by byte, so fields need no alignment. Whatever the resource no longer
    // supplies stays zero, so a missing resource reads as zeros; a start beyond the end makes copy
    // throw std::out_of_range.
    Field field{};
    m_position += m_bytes.copy(reinterpret_cast<char*>(&field), sizeof field, m_position);
    return field;
  }

  std::string Hex() {
    std::ostringstream text;
    text << std::hex << std::uppercase << Read<DWORD>();
    return text.str();
  }

  std::string Rectangle() {
    std::string text = std::to_string(Read<short>());
    for (const char* separator : {",", " ", "x"}) {
      text += separator + std::to_string(Read<short>());
    }
    return text;
  }

  // A text in quotes, or #number.
  std::string Name() {
    std::wstring text;
    // The unit 0xFFFF announces a number in the next word. A leading zero means that there is no
    // name and gives ''.
    for (auto unit = Read<wchar_t>(); unit != 0; unit = Read<wchar_t>()) {
      if (unit == 0xFFFF) {
        return "#" + std::to_string(Read<WORD>());
      }
      text += unit;
    }
    return "'" + Utf8(text) + "'";
  }

  // Rounds up to a multiple of 4, counted from the start of the resource: 18 becomes 20, and 20
  // stays 20.
  void Align() { m_position = (m_position + 3) / 4 * 4; }

 private:
  std::string_view m_bytes;
  size_t m_position = 0;
};

std::string DescribeDialog(std::string_view bytes) {
  Reader in(bytes);
  std::ostringstream out;
  // The reads must happen in the order in which they are written, which chained << operators
  // guarantee since C++17. The first DWORD takes in the version 1 and the signature 0xFFFF
  // together, hence FFFF0001.
  out << "\nform " << in.Hex() << " help " << in.Hex() << " ex " << in.Hex() << " style "
      << in.Hex();
  // The count comes before the rectangle in the template, so it is read now and kept for the loop.
  const auto controls = in.Read<WORD>();
  // The font fields exist only if the style contains DS_SETFONT, 0x40, as both C0 and C8 do. The
  // plus signs turn the bytes into numbers, which would otherwise print as characters.
  out << " at " << in.Rectangle() << "\nmenu " << in.Name() << " class " << in.Name() << " caption "
      << in.Name() << "\nfont " << in.Read<WORD>() << " weight " << in.Read<WORD>() << " italic "
      << +in.Read<BYTE>() << " charset " << +in.Read<BYTE>() << " " << in.Name();
  for (int control = 0; control < controls; ++control) {
    // Each control starts on a multiple of 4 bytes, while the names before it can end anywhere.
    in.Align();
    // The id is read as a signed int, so that the id of static controls shows as -1.
    out << "\nhelp " << in.Hex() << " ex " << in.Hex() << " style " << in.Hex() << " at "
        << in.Rectangle() << " id " << in.Read<int>() << " " << in.Name() << " " << in.Name();
    // Creation data would follow this word and is not skipped, so the controls after it would be
    // misread.
    EXPECT_EQ(in.Read<WORD>(), 0) << "The control has creation data.";
  }
  return out.str();
}

class Resources : public testing::TestWithParam<std::string> {
 protected:
  ~Resources() override { ::FreeLibrary(m_module); }

  // A resource that is not found gives an empty view, so that the comparison fails instead of the
  // test crashing. The view is good only while m_module is loaded.
  std::string_view Bytes(LPCSTR type, WORD id, LANGID language = kJapanese) const {
    HRSRC found = ::FindResourceExA(m_module, type, MAKEINTRESOURCEA(id), language);
    if (found == nullptr) {
      return {};
    }
    return {static_cast<const char*>(::LockResource(::LoadResource(m_module, found))),
            ::SizeofResource(m_module, found)};
  }

  // The buffer starts out as zeros, so a string that does not exist comes back as an empty text.
  std::string String(UINT id) const {
    wchar_t text[256] = {};
    ::LoadStringW(m_module, id, text, std::size(text));
    return Utf8(text);
  }

  // Must stand before m_module, whose initializer uses it.
  const std::filesystem::path m_file =
      TestsFolder().parent_path().parent_path() / GetParam() / L"Vornale.exe";
  // Loading as a data file runs none of the program's code, and it works for the executable of the
  // other architecture as well.
  HMODULE m_module = ::LoadLibraryExW(m_file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
};

INSTANTIATE_TEST_SUITE_P(Built, Resources, testing::Values("x64", "x86"));

// Class #128 is Button and #130 is Static.
TEST_P(Resources, Dialogs) {
  // The expected text opens with a line break because the description does.
  EXPECT_EQ(DescribeDialog(Bytes(RT_DIALOG, 102)), R"(
form FFFF0001 help 0 ex 40000 style 90C800C0 at 0,0 320x200
menu '' class '' caption 'Vornale'
font 9 weight 0 italic 0 charset 1 'MS UI Gothic'
help 0 ex 0 style 50010000 at 268,180 50x14 id 1 #128 '閉じる'
help 0 ex 0 style 50010000 at 108,60 108x64 id 1000 #128 'Hello')");

  EXPECT_EQ(DescribeDialog(Bytes(RT_DIALOG, 100)), R"(
form FFFF0001 help 0 ex 0 style 80C800C8 at 0,0 170x62
menu '' class '' caption 'バージョン情報 Vornale'
font 9 weight 0 italic 0 charset 1 'MS UI Gothic'
help 0 ex 0 style 50000003 at 14,14 21x20 id -1 'STATIC' #128
help 0 ex 0 style 50020080 at 42,14 114x8 id -1 #130 'Vornale, Version 1.0'
help 0 ex 0 style 50020000 at 42,26 114x8 id -1 #130 'Copyright (C) 2026'
help 0 ex 0 style 50030001 at 113,41 50x14 id 1 #128 'OK')");
}

TEST_P(Resources, Strings) {
  EXPECT_EQ(String(101), "バージョン情報 Vornale(&A)...");
  EXPECT_EQ(String(0xE000), "");
  EXPECT_EQ(String(0xF023), kOutOfMemory);
  EXPECT_EQ(String(0xF107), kHelpFailed);
  EXPECT_EQ(String(0xF108), kInternalError);
}

TEST_P(Resources, AllAreJapaneseButTheManifest) {
  // Strings are stored in blocks of 16, numbered from 1, and a language belongs to a whole block.
  // String 101 is in block 101 / 16 + 1 = 7.
  const struct {
    LPCSTR type;
    WORD id;
    LANGID language;
  } cases[] = {
      {RT_DIALOG, 100, kJapanese},          {RT_DIALOG, 102, kJapanese},
      {RT_STRING, 101 / 16 + 1, kJapanese}, {RT_STRING, 0xF108 / 16 + 1, kJapanese},
      {RT_GROUP_ICON, 128, kJapanese},      {RT_VERSION, 1, kJapanese},
      {RT_MANIFEST, 1, kEnglish},
  };
  const auto collect = [](HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR list) noexcept -> BOOL {
    reinterpret_cast<std::vector<LANGID>*>(list)->push_back(language);
    // TRUE keeps the enumeration going, so that a second language would turn up in the list too.
    return TRUE;
  };
  for (const auto& [type, id, language] : cases) {
    std::vector<LANGID> languages;
    ::EnumResourceLanguagesA(m_module, type, MAKEINTRESOURCEA(id), collect,
                             reinterpret_cast<LONG_PTR>(&languages));
    // Comparing the whole list catches both a missing resource, which leaves it empty, and one
    // that exists in a further language.
    EXPECT_EQ(languages, std::vector{language}) << "resource " << id;
  }
}

TEST_P(Resources, IconImages) {
  Reader group(Bytes(RT_GROUP_ICON, 128));
  // Skips the reserved word and the type, which come before the number of images.
  group.Read<DWORD>();
  std::string images;
  for (auto left = group.Read<WORD>(); left > 0; --left) {
    const auto width = group.Read<BYTE>();  // 0 stands for 256.
    EXPECT_EQ(group.Read<BYTE>(), width);
    // Skips the colour count, a reserved byte and the planes, four bytes in all. The DWORD after
    // the depth is the size of the image.
    group.Read<DWORD>();
    const auto depth = group.Read<WORD>();
    group.Read<DWORD>();
    // The entry ends with the number of the RT_ICON resource that holds the image. A PNG is known
    // by its first four bytes.
    const bool png = Bytes(RT_ICON, group.Read<WORD>()).starts_with("\x89PNG");
    images += std::to_string(width) + "/" + std::to_string(depth) + (png ? "png " : " ");
  }
  EXPECT_EQ(images, "48/4 32/4 24/4 16/4 48/8 32/8 24/8 16/8 0/32png 48/32 32/32 24/32 16/32 ");
}

TEST_P(Resources, VersionBlock) {
  // If the size cannot be found it is 0, and the assertion below then ends the test.
  std::string block(::GetFileVersionInfoSizeW(m_file.c_str(), nullptr), '\0');
  ASSERT_TRUE(
      ::GetFileVersionInfoW(m_file.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
  // The pointers it returns lead into block, which must therefore outlive them and stay unchanged.
  const auto value = [&](const std::wstring& path) {
    void* found = nullptr;
    UINT size = 0;
    return ::VerQueryValueW(block.data(), path.c_str(), &found, &size)
               ? found
               : throw std::runtime_error("No " + Utf8(path));
  };
  // The key joins the language 0411 and the code page in hexadecimal: 03a4 is 932. The Translation
  // value below holds the same pair.
  const auto text = [&](const std::wstring& key) {
    return Utf8(static_cast<wchar_t*>(value(L"\\StringFileInfo\\041103a4\\" + key)));
  };

  // The structure consists of DWORDs alone and has no padding, so it can be compared as bytes.
  // 0x10000 followed by 1 is the version 1.0.0.1.
  const VS_FIXEDFILEINFO fixed{0xFEEF04BD, 0x10000, 0x10000, 1, 0x10000, 1, 0x3F, 0, 4, 1, 0, 0, 0};
  EXPECT_EQ(std::memcmp(value(L"\\"), &fixed, sizeof fixed), 0);
  EXPECT_EQ(*static_cast<LONG*>(value(L"\\VarFileInfo\\Translation")), MAKELONG(0x0411, 932));
  EXPECT_EQ(text(L"FileVersion"), "1.0.0.1");
  EXPECT_EQ(text(L"ProductVersion"), "1.0.0.1");
  EXPECT_EQ(text(L"InternalName"), "Vornale.exe");
  EXPECT_EQ(text(L"OriginalFilename"), "Vornale.exe");
  for (const wchar_t* key :
       {L"CompanyName", L"FileDescription", L"LegalCopyright", L"ProductName"}) {
    EXPECT_NE(text(key).find("未記入"), std::string::npos) << key;
  }
}

TEST_P(Resources, TheManifestAsksForNoRightsAndNoAssemblies) {
  const std::string_view manifest = Bytes(RT_MANIFEST, 1, kEnglish);
  // This also fails for a missing manifest, whose empty view would satisfy the next check.
  EXPECT_NE(manifest.find(R"(level="asInvoker" uiAccess="false")"), std::string::npos);
  EXPECT_EQ(manifest.find("dependency"), std::string::npos);
}

}  // namespace
