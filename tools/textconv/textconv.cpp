// Converts a UTF-8 text source into the one-byte-per-character form (ISO 8859-1) that the
// game reads. A character the game cannot show fails the conversion with its file and line.
//
//   textconv <source.txt> <output.txt>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Decodes one UTF-8 sequence at s[i]; returns the code point and advances i, or -1 when the
// bytes are not well-formed UTF-8.
long decodeutf8(const std::string& s, size_t& i) {
  unsigned char c = (unsigned char)s[i];
  int extra;
  long cp;
  if (c < 0x80) {
    i++;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return -1;
  }
  for (int k = 1; k <= extra; k++) {
    if (i + k >= s.size()) return -1;
    unsigned char d = (unsigned char)s[i + k];
    if ((d & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (d & 0x3F);
  }
  static const long minimum[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < minimum[extra] || cp > 0x10FFFF) return -1;  // overlong or out of range
  i += size_t(extra) + 1;
  return cp;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: textconv <source.txt> <output.txt>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string src = ss.str();
  size_t i = 0;
  if (src.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;  // an editor's byte-order mark
  std::string out;
  out.reserve(src.size());
  int line = 1;
  bool ok = true;
  while (i < src.size()) {
    long cp = decodeutf8(src, i);
    if (cp < 0) {
      std::cerr << argv[1] << ":" << line << ": not valid UTF-8\n";
      ok = false;
      i++;
      continue;
    }
    if (cp > 0xFF) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "U+%04lX", cp);
      std::cerr << argv[1] << ":" << line << ": character " << hex
                << " is outside ISO 8859-1\n";
      ok = false;
      continue;
    }
    if (cp == '\n') line++;
    out += char(cp);
  }
  if (!ok) return 1;
  std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
  o << out;
  o.close();
  if (!o) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
