/*
 * Shows a calendar inside a QMenu under the line edit and blocks in menu.exec until the menu
 * closes. The click handler writes the date into the box and sets a local flag, which the function
 * returns.
 */
#include "records/ui/calendariofecha.h"

#include "core/fechas.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMenu>
#include <QWidgetAction>

namespace tenvora {

bool ElegirFechaEnCalendario(QLineEdit *caja)
{
    QMenu menu(caja);
    auto *calendario = new QCalendarWidget(&menu);
    calendario->setGridVisible(true);
    // The program runs with the C locale for numbers; the calendar speaks Spanish.
    calendario->setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
    // An empty or unparsable box leaves the calendar on its own default date.
    const QDate actual = FechaDeTextoDDMMAAAA(caja->text().trimmed());
    if (actual.isValid())
        calendario->setSelectedDate(actual);
    auto *accion = new QWidgetAction(&menu);
    accion->setDefaultWidget(calendario);
    menu.addAction(accion);
    bool elegida = false;
    QObject::connect(calendario, &QCalendarWidget::clicked, &menu, [caja, &menu, &elegida](const QDate &fecha) {
        caja->setText(fecha.toString(QStringLiteral("dd/MM/yyyy")));
        elegida = true;
        menu.close();
    });
    // exec blocks here, so the lambda's references to menu and elegida stay valid for as long as
    // it can fire.
    menu.exec(caja->mapToGlobal(QPoint(0, caja->height())));
    return elegida;
}

}  // namespace tenvora
