/*
 * Runs a synchronisation from a dialog and shows its log as it goes. Pressing the start button
 * first tries the connection with a silent Sincronizacion, and shows the error if there is one.
 * Otherwise a second Sincronizacion runs with a callback that appends each log line and lets the
 * window repaint. While it runs, m_corriendo and the disabled buttons keep the dialog open.
 * Afterwards the last-synchronisation label is read again from the database.
 */
#include "online/ui/tfsincronizacion.h"

#include "core/avisador.h"
#include "core/cifrador.h"
#include "core/dmodule1.h"
#include "core/fechas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

TFSincronizacion::TFSincronizacion(TDModule1 &modulo, Sincronizacion::Parametros parametros, Avisador &avisador,
                                   QWidget *padre)
    : QDialog(padre), m_modulo(modulo), m_parametros(std::move(parametros)), m_avisador(avisador)
{
    setWindowTitle(QStringLiteral("Sincronización"));
    LabelUltimaSincronizacion = new QLabel(this);
    // The label is sized for a formatted date, so the header does not shift when a date appears
    // after the first run.
    LabelUltimaSincronizacion->setMinimumWidth(
        LabelUltimaSincronizacion->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));
    BSincronizar = new QPushButton(QStringLiteral("Iniciar Sincronización"), this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setMinimumSize(Memo1->fontMetrics().horizontalAdvance(QString(52, QLatin1Char('M'))),
                          Memo1->fontMetrics().lineSpacing() * 18);
    BCerrar = new QPushButton(QStringLiteral("Cerrar"), this);

    auto *encabezado = new QHBoxLayout;
    encabezado->addWidget(new QLabel(QStringLiteral("Última Sincronización:"), this));
    encabezado->addWidget(LabelUltimaSincronizacion);
    encabezado->addStretch(1);
    encabezado->addWidget(BSincronizar);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(BCerrar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(encabezado);
    layout->addWidget(Memo1, 1);
    layout->addLayout(pie);

    connect(BSincronizar, &QPushButton::clicked, this, &TFSincronizacion::BSincronizarClick);
    connect(BCerrar, &QPushButton::clicked, this, &QDialog::accept);
    // Fills the label at once, so the date of an earlier run shows before any button is pressed.
    mostrarUltimaSincronizacion();
}

void TFSincronizacion::mostrarUltimaSincronizacion()
{
    const QString fecha = Sincronizacion::GetFechaUltimaSincronizacion(m_modulo.db(), Cifrador::deLaOficina());
    // Only an eight-character stored date is formatted; any other value leaves the label blank
    // instead of showing a malformed date.
    LabelUltimaSincronizacion->setText(fecha.size() == 8 ? FechaDDMMAAAA(fecha) : QString());
}

void TFSincronizacion::BSincronizarClick()
{
    // This instance only tests the connection, so its log callback discards every line. A failed
    // test ends here without touching the log or the buttons.
    Sincronizacion prueba(m_modulo, m_parametros, [](const QString &) {});
    if (const std::optional<QString> error = prueba.probarConexion()) {
        m_avisador.error(*error);
        return;
    }
    EjecutarSincronizacion();
    // Runs after a failed synchronisation too, since EjecutarSincronizacion catches std::exception
    // itself.
    mostrarUltimaSincronizacion();
}

void TFSincronizacion::EjecutarSincronizacion()
{
    // Set before anything else, because processEvents in the log callback lets close and Escape
    // events through, and reject checks this flag.
    m_corriendo = true;
    BSincronizar->setEnabled(false);
    BCerrar->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Memo1->clear();
    Sincronizacion sincronizacion(m_modulo, m_parametros, [this](const QString &linea) {
        Memo1->appendPlainText(linea);
        // Without this the log and cursor would not repaint until the whole run returned.
        QApplication::processEvents();
    });
    try {
        // OR-ed with the previous value, so once any run in this dialog reports a new version,
        // nuevaversion stays true for the caller.
        nuevaversion = sincronizacion.EjecutarSincronizacion().nuevaVersion.has_value() || nuevaversion;
    } catch (const std::exception &e) {
        const QString texto = Sincronizacion::textoError(e);
        Memo1->appendPlainText(texto);
        // The wait cursor is lifted while the message is shown, then set again so that the restore
        // below still balances the first override.
        QApplication::restoreOverrideCursor();
        m_avisador.error(texto);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    BSincronizar->setEnabled(true);
    BCerrar->setEnabled(true);
    m_corriendo = false;
}

void TFSincronizacion::reject()
{
    // Escape and the title-bar close call reject, so ignoring it during a run keeps the dialog
    // open until the buttons come back.
    if (!m_corriendo)
        QDialog::reject();
}

}  // namespace tenvora
