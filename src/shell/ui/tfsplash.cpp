/*
 * Draws a fixed-size frameless splash with the program name, the version and a status line, then
 * shows it centred and holds it on screen. mostrarYEsperar blocks the caller for esperaMs
 * milliseconds while still processing events other than user input, so the window keeps painting.
 * fijarEstado and estado only write and read the status label.
 */
#include "shell/ui/tfsplash.h"

#include "shell/ui/estilotenvora.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace tenvora {

TFSplash::TFSplash(const QString &version, QWidget *padre)
    : QWidget(padre, Qt::SplashScreen | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Tenvora Splash"));
    setObjectName(QStringLiteral("TFSplash"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#TFSplash { background: white; border: 1px solid #1f5f8b; }"));
    setFixedSize(440, 230);

    auto *icono = new QLabel(this);
    icono->setPixmap(EstiloTenvora::dibujarIcono(96));
    auto *nombre = new QLabel(QStringLiteral("Tenvora"), this);
    EstiloTenvora::titulo(nombre, 14);
    nombre->setStyleSheet(QStringLiteral("color: #1f5f8b;"));
    auto *lema = new QLabel(QStringLiteral("Administración de alquileres"), this);
    EstiloTenvora::secundario(lema);
    auto *ver = new QLabel(QStringLiteral("Ver: ") + version, this);
    EstiloTenvora::secundario(ver);

    auto *textos = new QVBoxLayout;
    textos->addStretch();
    textos->addWidget(nombre);
    textos->addWidget(lema);
    textos->addSpacing(6);
    textos->addWidget(ver);
    textos->addStretch();

    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(icono);
    cabecera->addSpacing(16);
    cabecera->addLayout(textos, 1);

    auto *etiquetaEstado = new QLabel(QStringLiteral("Estado:"), this);
    m_estado = new QLabel(this);
    auto *pie = new QHBoxLayout;
    pie->addWidget(etiquetaEstado);
    pie->addWidget(m_estado, 1);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(28, 24, 28, 18);
    principal->addLayout(cabecera, 1);
    principal->addLayout(pie);
}

void TFSplash::fijarEstado(const QString &estado)
{
    m_estado->setText(estado);
}

QString TFSplash::estado() const
{
    return m_estado->text();
}

int TFSplash::esperaMs()
{
    bool ok = false;
    // ok is false when the variable is unset or not an integer. "250" waits 250 ms and "0" skips
    // the wait, while "-5", "abc" or no variable give 1000 ms.
    const int ms = qEnvironmentVariableIntValue("TENVORA_SPLASH_MS", &ok);
    return ok && ms >= 0 ? ms : 1000;
}

void TFSplash::mostrarYEsperar()
{
    // Places the window's centre on the centre of the primary screen's free area; with no screen
    // it stays where it is.
    if (const QScreen *pantalla = QApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    show();
    raise();
    // Repainting and processing events here make the splash appear before the wait starts.
    repaint();
    QApplication::processEvents();
    const int ms = esperaMs();
    if (ms > 0) {
        QEventLoop espera;
        QTimer::singleShot(ms, &espera, &QEventLoop::quit);
        // The timer's context is espera, so quit ends this loop. User input stays queued until the
        // loop ends.
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace tenvora
