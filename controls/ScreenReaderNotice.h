// Tells a screen reader a new description of the focused object, text and all. The toolkit's
// AT-SPI bridge reports a changed description with the object in place of the text, and a
// screen reader that voices the event's text then says nothing; on Linux the event is sent
// again with the text, on the bus and from the connection the bridge uses.
#pragma once

class QWidget;

namespace ScreenReaderNotice {

// After the toolkit's own event for a new description of widget: the same event with the text,
// where the toolkit's lacks it; nothing elsewhere or while no assistive tool listens.
void SendDescriptionText(QWidget* widget);

} // namespace ScreenReaderNotice
