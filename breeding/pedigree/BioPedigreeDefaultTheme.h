#pragma once

class CCmnTheme;

// The built-in pedigree theme: every element the pedigree chart and its ancestry
// panel use, with the title template, the details table, the default cell texts and
// the certification line. Made on the first call and kept for the program's lifetime;
// callers copy it. It is the defaults theme of the chart and the starting theme of a
// new document.
const CCmnTheme& BioPedigreeDefaultTheme();
