#pragma once
// The key filters of the main window's fields, as pure functions of one typed
// Unicode character. Control characters pass unchanged.

// Number fields: a typed point becomes the decimal comma.
char32_t NumberFilter(char32_t typed);

// Function fields: the point becomes the comma, the colon the power sign, and
// the letters of the expression language typed as Latin capitals or on the
// Russian layout become their lowercase Latin form.
char32_t FormulaFilter(char32_t typed);
