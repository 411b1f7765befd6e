#pragma once

// The purpose of a scene that the scene widget asks its host for. Each output
// gets a fresh scene of its own; the values are tested as bits. Any int is a value of
// the type, so that a combination or an unknown value is answered, not undefined.
enum ECmnSceneContextFlags : int
{
    CmnSceneContext_Print = 1,   // the scene sent to a printer
    CmnSceneContext_Preview = 2, // the scene shown in the print preview
    CmnSceneContext_Save = 4,    // the scene rendered into a saved file
    CmnSceneContext_Screen = 8,  // the on-screen scene
};
