#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;

namespace tenvora {

// The date picker "Seleccionar Fecha": a month calendar; a double click on a
// day closes it. The caller takes the calendar's date however it was closed.
class TFSeleccionarFecha : public QDialog {
    Q_OBJECT
public:
    static inline const QString kTitulo = QStringLiteral("Seleccionar Fecha");
    static inline const QString kTexto = QStringLiteral("Para seleccionar la fecha, hacer doble click sobre el día");

    explicit TFSeleccionarFecha(const QDate &inicial, QWidget *padre = nullptr);

    QDate fecha() const;
    QCalendarWidget *calendario() const { return m_calendario; }

private:
    QCalendarWidget *m_calendario = nullptr;
};

}  // namespace tenvora
