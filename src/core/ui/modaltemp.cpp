/*
 * Implements the wait window: an ownerless tool dialog kept on top, with one word-wrapped label
 * whose text mostrarTexto sets and sizes. pintar repaints and runs pending non-input events so a
 * change shows before the caller's work resumes. m_lineas is kept apart from the label:
 * agregarLineas and limpiarLineas touch only the list, and mostrarLineas pushes it to the label
 * through Actualizar.
 */
#include "core/ui/modaltemp.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>

namespace tenvora {

namespace {

constexpr int kMargenVertical = 16;
constexpr int kAltoMinimo = 60;

}  // namespace

TModalTemp::TModalTemp(const QString &mensaje, bool abrir)
{
    m_ventana = new QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowStaysOnTopHint);
    // Kept off so closing never deletes the dialog on its own; Cerrar deletes it explicitly.
    m_ventana->setAttribute(Qt::WA_DeleteOnClose, false);
    m_ventana->setWindowTitle(QApplication::applicationDisplayName());
    m_texto = new QLabel(m_ventana);
    m_texto->setTextFormat(Qt::PlainText);
    m_texto->setWordWrap(true);
    m_texto->setAlignment(Qt::AlignCenter);
    m_lineas = {mensaje};
    mostrarTexto(mensaje);
    if (abrir)
        Abrir();
}

TModalTemp::~TModalTemp()
{
    Cerrar();
}

void TModalTemp::Abrir()
{
    if (!m_ventana)
        return;
    m_ventana->show();
    m_ventana->raise();
    pintar();
}

void TModalTemp::Actualizar(const QString &mensaje)
{
    m_lineas = {mensaje};
    mostrarTexto(mensaje);
    pintar();
}

void TModalTemp::AgregarMensaje(const QString &mensaje)
{
    m_lineas << mensaje;
    // Appends to the label's current text, not to the joined lines, so after agregarLineas or
    // limpiarLineas the shown text and m_lineas can differ.
    if (m_texto)
        mostrarTexto(m_texto->text() + QLatin1Char('\n') + mensaje);
    pintar();
}

void TModalTemp::agregarLineas(const QString &mensaje)
{
    m_lineas << mensaje;
}

void TModalTemp::limpiarLineas()
{
    m_lineas.clear();
}

void TModalTemp::mostrarLineas()
{
    Actualizar(m_lineas.join(QLatin1Char('\n')));
}

void TModalTemp::Ocultar()
{
    if (m_ventana)
        m_ventana->hide();
}

void TModalTemp::Cerrar()
{
    m_lineas.clear();
    if (!m_ventana)
        return;
    m_ventana->close();
    // Deleting the dialog also deletes the label, its child. m_texto is cleared and the QPointer
    // turns null, so later calls return early and a second Cerrar, as in the destructor, does
    // nothing.
    delete m_ventana.data();
    m_texto = nullptr;
}

// Sizes the window to the text and keeps it centred on the screen.
void TModalTemp::mostrarTexto(const QString &texto)
{
    if (!m_ventana)
        return;
    // With kAncho 300 and kMargenTexto 20 the label is 260 px wide. A 40 px text gives a window 72
    // high (40 + 2 × 16). A 10 px text gets the 60 px minimum, with the label at y 25.
    const int anchoTexto = kAncho - 2 * kMargenTexto;
    m_texto->setText(texto);
    const int altoTexto = m_texto->heightForWidth(anchoTexto);
    const int alto = qMax(kAltoMinimo, altoTexto + 2 * kMargenVertical);
    m_texto->setGeometry(kMargenTexto, (alto - altoTexto) / 2, anchoTexto, altoTexto);
    m_ventana->setFixedSize(kAncho, alto);
    if (const QScreen *pantalla = QGuiApplication::primaryScreen()) {
        QRect marco(QPoint(), m_ventana->size());
        // Centred on the primary screen's available area; without a primary screen the window
        // keeps its position.
        marco.moveCenter(pantalla->availableGeometry().center());
        m_ventana->move(marco.topLeft());
    }
}

void TModalTemp::pintar()
{
    if (!m_ventana || !m_ventana->isVisible())
        return;
    m_ventana->repaint();
    // User input stays queued, so clicks during the wait cannot start other actions in the middle
    // of the task.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tenvora
