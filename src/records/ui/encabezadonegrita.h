#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tenvora {

// A bold heading shown as plain text (a person's name, an address) at the
// top of a small picker.
QLabel *EncabezadoNegrita(const QString &texto, QWidget *padre);

}  // namespace tenvora
