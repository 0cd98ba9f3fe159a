// A web page reduced to what the browser stand-in shows: its title, its text with line
// breaks where blocks end, and its links. Scripts, styles and the head are dropped; nothing
// else of the mark-up is kept. Portable: no Windows.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

struct PlainRun {
  std::string text;  // bytes of the page's encoding; "\n" alone is a line break
  int link;          // index into PlainPage::links, or -1
};

struct PlainPage {
  std::string title;
  std::string charset;             // from a <meta> of the page, lower case; empty when none
  std::vector<PlainRun> runs;
  std::vector<std::string> links;  // each link's address as written (entities decoded)
};

// Reads HTML. Unclosed tags, comments and entities are taken as far as they go; a page of
// any bytes gives some page.
PlainPage ParseHtmlPage(const char* data, size_t size);
// Plain text: one run per line.
PlainPage ParseTextPage(const char* data, size_t size);

// The address of a link relative to the page's: absolute addresses (with a scheme) as they
// are, "//host..." with the base's scheme, "/path" on the base's host, "#..." empty (the same
// page), anything else beside the base's last "/". Empty when base has no scheme and link is
// relative.
std::string ResolveLink(const std::string& base, const std::string& link);

// The scheme of an address in lower case ("http", "file", ...), or empty when it has none
// (letters, digits, "+", "-", "." before ":", starting with a letter; one letter is a drive).
std::string AddressScheme(const std::string& address);
