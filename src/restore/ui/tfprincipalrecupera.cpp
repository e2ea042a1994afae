/*
 * Builds the restore window and runs a restore on a click or on Enter. RestauracionNube's log,
 * clear and progress callbacks are wired to the text box and the bar. Each callback pumps the
 * event loop, so the window repaints during the long synchronous restaurar call. The start
 * button's disabled state keeps events pumped that way from starting a second restore.
 */
#include "restore/ui/tfprincipalrecupera.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace tenvora {

TFPrincipalRecupera::TFPrincipalRecupera(ClienteFtps::Ajustes servidor, RestauracionNube::Opciones opciones,
                                         QWidget *padre)
    : QWidget(padre, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_servidor(std::move(servidor)),
      m_opciones(std::move(opciones))
{
    setWindowTitle(QStringLiteral("Restaurar Backup Online - Tenvora"));
    auto *etiqueta = new QLabel(QStringLiteral("Código de descarga:"), this);
    EditCodigo = new QLineEdit(this);
    botonIniciar = new QPushButton(QStringLiteral("Iniciar Restauración Backup"), this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    progreso = new QProgressBar(this);
    progreso->setTextVisible(false);
    progreso->setValue(0);
    botonSalir = new QPushButton(QStringLiteral("Salir"), this);

    auto *codigo = new QHBoxLayout;
    codigo->addWidget(etiqueta);
    codigo->addWidget(EditCodigo, 1);
    codigo->addWidget(botonIniciar);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(botonSalir);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(codigo);
    layout->addWidget(Memo1, 1);
    layout->addWidget(progreso);
    layout->addLayout(pie);
    resize(560, 400);

    connect(botonIniciar, &QPushButton::clicked, this, &TFPrincipalRecupera::Button1Click);
    // Enter starts the restore and goes no further.
    connect(EditCodigo, &QLineEdit::returnPressed, this, &TFPrincipalRecupera::Button1Click);
    connect(botonSalir, &QPushButton::clicked, this, &QWidget::close);
}

void TFPrincipalRecupera::Button1Click()
{
    // processEvents inside the callbacks can deliver another click or Enter while a restore runs;
    // with the button disabled, that nested call returns here at once.
    if (!botonIniciar->isEnabled())
        return;
    botonIniciar->setEnabled(false);
    // The guard re-enables the button however restaurar ends, an exception included.
    const auto habilitar = qScopeGuard([this] { botonIniciar->setEnabled(true); });
    RestauracionNube::Salida salida{
        [this](const QString &linea) {
            Memo1->appendPlainText(linea);
            QApplication::processEvents();
        },
        [this] { Memo1->clear(); },
        [this](qint64 valor, qint64 maximo) {
            // The bar counts thousandths of the file: a database may pass what an int holds.
            progreso->setMaximum(1000);
            // Example: 2,500,000,000 of 5,000,000,000 bytes gives 500. The product is computed in
            // qint64 before dividing, and a maximum of 0 shows 0 instead of dividing by zero.
            progreso->setValue(maximo > 0 ? static_cast<int>(valor * 1000 / maximo) : 0);
            QApplication::processEvents();
        }};
    // The result is discarded; the user learns the outcome only from the log lines.
    RestauracionNube(m_servidor, m_opciones, salida).restaurar(EditCodigo->text());
}

}  // namespace tenvora
