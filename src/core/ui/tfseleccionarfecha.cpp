/*
 * Builds the date picker: a label and a Spanish (Argentina) calendar starting on Monday, in a
 * vertical layout. fecha reads the calendar's selection whichever way the dialog was closed.
 */
#include "core/ui/tfseleccionarfecha.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace tenvora {

TFSeleccionarFecha::TFSeleccionarFecha(const QDate &inicial, QWidget *padre) : QDialog(padre)
{
    setWindowTitle(kTitulo);
    auto *texto = new QLabel(kTexto, this);
    texto->setTextFormat(Qt::PlainText);
    m_calendario = new QCalendarWidget(this);
    // The locale gives the month and day names in Spanish.
    m_calendario->setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
    m_calendario->setFirstDayOfWeek(Qt::Monday);
    m_calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendario->setGridVisible(true);
    m_calendario->setSelectedDate(inicial);
    m_calendario->setMinimumSize(300, 200);

    auto *disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(12, 10, 12, 12);
    disposicion->addWidget(texto);
    disposicion->addWidget(m_calendario);
    // A double click (or Enter) on a day chooses it.
    connect(m_calendario, &QCalendarWidget::activated, this, &QDialog::accept);
    // Set after the layout is filled, so the hint covers the label and the calendar's 300 by 200
    // minimum; the dialog cannot be resized.
    setFixedSize(sizeHint());
}

QDate TFSeleccionarFecha::fecha() const
{
    return m_calendario->selectedDate();
}

}  // namespace tenvora
