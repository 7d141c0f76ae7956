#pragma once
// The words the page shows, named for translation here so that the program's
// translation file holds their English beside the desktop's (lupdate reads the
// C++ sources only).

struct TPageWord {
    const char* Context;
    const char* Text;
};

extern const TPageWord PageWords[];
extern const int PageWordCount;
