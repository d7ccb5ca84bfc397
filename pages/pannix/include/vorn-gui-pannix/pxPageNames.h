#ifndef VORN_GUI_PX_PXPAGENAMES_H
#define VORN_GUI_PX_PXPAGENAMES_H

// The page library of the compact receivers is built twice from one
// source, like its proxy: as vorn-gui-pannix2 against vorn-message-pannix2
// and as vorn-gui-torvel2 against vorn-message-torvel2 (whose users get
// VORN_MESSAGE_TORVEL). Its classes are named through the proxy's family
// words: PXQ_N(UiRestart_t) is pannixUiRestart_t or torvelUiRestart_t;
// PXG_OBJECT_NAME(UiRestart) is the form's object name, "pannixUiRestart"
// or "torvelUiRestart".

#include "vorn-message-pannix/pannixVariant.h"

#define PXG_STR_(x) #x
#define PXG_STR(x) PXG_STR_(x)
#define PXG_OBJECT_NAME(x) PXG_STR(PXQ_N(x))

#endif
