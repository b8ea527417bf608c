// Marks a text of a template for the catalogue tools, which read TEMPLATE_TEXT as they read
// QT_TRANSLATE_NOOP (lupdate's -tr-function-alias): the text itself stays as it is written, and
// the window that shows it looks it up in the catalogue under the context, the name of the
// dialog or menu it belongs to.
#pragma once

#define TEMPLATE_TEXT(context, text) text
