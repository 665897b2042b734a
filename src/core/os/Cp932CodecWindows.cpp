#include "os/Cp932Codec.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "os/WideText.h"

namespace os {

namespace {

constexpr UINT kCodePage = 932;

// The system refuses a whole call for one bad character. Text therefore goes
// in pieces that grow while they convert, so that finding a bad character
// costs about as much as the text converted before it, and resuming after it
// stays linear.
constexpr size_t kFirstPiece = 64;
constexpr size_t kLargestPiece = size_t{1} << 20;

template <typename PieceEnd, typename CharacterLength, typename AppendWhole>
size_t AppendConvertible(std::string_view input, std::string& output, PieceEnd pieceEnd,
                         CharacterLength characterLength, AppendWhole appendWhole) {
  size_t used = 0;
  size_t pieceSize = kFirstPiece;
  while (used < input.size()) {
    const std::string_view piece = input.substr(used, pieceEnd(input, used, pieceSize) - used);
    if (appendWhole(piece, output)) {
      used += piece.size();
      pieceSize = std::min(pieceSize * 2, kLargestPiece);
      continue;
    }
    // Character by character up to the one that fails.
    for (size_t at = 0; at < piece.size();) {
      const size_t length = characterLength(piece, at);
      if (at + length > piece.size() || !appendWhole(piece.substr(at, length), output)) break;
      at += length;
      used += length;
    }
    break;
  }
  return used;
}

bool IsCp932LeadByte(char byte) {
  static const std::array<bool, 256> lead = [] {
    std::array<bool, 256> table{};
    for (size_t b = 0; b < table.size(); ++b) {
      table[b] = IsDBCSLeadByteEx(kCodePage, static_cast<BYTE>(b)) != FALSE;
    }
    return table;
  }();
  return lead[static_cast<unsigned char>(byte)];
}

size_t Cp932CharacterLength(std::string_view bytes, size_t at) {
  return IsCp932LeadByte(bytes[at]) ? 2 : 1;
}

// Trail bytes look like lead or single bytes, so only a walk from a known
// character start finds where a piece may end.
size_t Cp932PieceEnd(std::string_view bytes, size_t start, size_t size) {
  size_t end = start;
  while (end < bytes.size() && end - start < size) end += Cp932CharacterLength(bytes, end);
  return std::min(end, bytes.size());
}

bool AppendUtf8IfValid(std::string_view piece, std::string& utf8) {
  std::wstring wide(piece.size(), L'\0');  // one UTF-16 unit per character at most
  const int count = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, piece.data(),
                                        static_cast<int>(piece.size()), wide.data(),
                                        static_cast<int>(wide.size()));
  if (count <= 0) return false;
  utf8 += Utf8FromWide(std::wstring_view(wide.data(), static_cast<size_t>(count)));
  return true;
}

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

size_t Utf8CharacterLength(std::string_view utf8, size_t at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

size_t Utf8PieceEnd(std::string_view utf8, size_t start, size_t size) {
  size_t end = std::min(start + size, utf8.size());
  while (end < utf8.size() && IsUtf8Continuation(utf8[end])) ++end;
  return end;
}

// WC_NO_BEST_FIT_CHARS keeps the system from writing a look-alike (¥ as \,
// ¢ as the full-width cent) for a character the table lacks.
bool AppendCp932IfPresent(std::string_view piece, std::string& cp932) {
  const std::wstring wide = WideFromUtf8(piece);
  std::string bytes(wide.size() * 2, '\0');  // two bytes per UTF-16 unit at most
  BOOL usedDefault = FALSE;
  const int count = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                        static_cast<int>(wide.size()), bytes.data(),
                                        static_cast<int>(bytes.size()), nullptr, &usedDefault);
  if (count <= 0 || usedDefault) return false;
  cp932.append(bytes.data(), static_cast<size_t>(count));
  return true;
}

}  // namespace

size_t AppendUtf8FromCp932(std::string_view cp932, std::string& utf8) {
  return AppendConvertible(cp932, utf8, Cp932PieceEnd, Cp932CharacterLength, AppendUtf8IfValid);
}

size_t AppendCp932FromUtf8(std::string_view utf8, std::string& cp932) {
  return AppendConvertible(utf8, cp932, Utf8PieceEnd, Utf8CharacterLength, AppendCp932IfPresent);
}

}  // namespace os
