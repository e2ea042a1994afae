/*
 * Builds the backup dialog and connects its buttons to Respaldo. Each click creates a fresh
 * Respaldo through respaldo() and wires its hooks to the dialog. The close button is disabled
 * while a local backup runs, the online status goes to its label, and the transfer counters are
 * kept in FTPCount and FTPFileSize. HacerBackupOnline runs synchronously inside realizarOnline.
 * The hooks therefore call processEvents, which lets the one-second timer update the percentage
 * and the bar from those counters.
 */
#include "backup/ui/tfbackup.h"

#include "core/configuracionlocal.h"
#include "core/fechas.h"
#include "core/reloj.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tenvora {

namespace {

QGroupBox *grupo(const QString &titulo, QLabel *fecha, QLabel *estado, QPushButton *boton, QWidget *padre)
{
    // The grid layout reparents the date label, status label and button into the box. The date is
    // on row 0; the status and the button span both columns on rows 1 and 2.
    auto *caja = new QGroupBox(titulo, padre);
    auto *grilla = new QGridLayout(caja);
    grilla->addWidget(new QLabel(QStringLiteral("Último backup realizado:"), caja), 0, 0);
    grilla->addWidget(fecha, 0, 1);
    grilla->addWidget(estado, 1, 0, 1, 2);
    grilla->addWidget(boton, 2, 0, 1, 2);
    return caja;
}

}  // namespace

QString TFBackup::textoFecha(const QString &guardada)
{
    // Only a stored value of exactly 8 characters is formatted; anything else, including empty,
    // leaves the label blank.
    return guardada.size() == 8 ? FechaDDMMAAAA(guardada) : QString();
}

TFBackup::TFBackup(TDModule1 &modulo, const ConfiguracionLocal &config, const QString &carpetaOficina,
                   Avisador &avisador, QWidget *padre, ElegirCarpeta elegirCarpeta)
    : QDialog(padre), m_modulo(modulo), m_config(config), m_carpetaOficina(carpetaOficina), m_avisador(avisador),
      m_elegirCarpeta(std::move(elegirCarpeta))
{
    setWindowTitle(QStringLiteral("Backup - Resguardo de datos"));
    if (!m_elegirCarpeta)
        m_elegirCarpeta = [this]() -> std::optional<QString> {
            // A cancelled dialog returns an empty string. It becomes nullopt, which HacerBackup
            // treats as a cancel.
            const QString carpeta = QFileDialog::getExistingDirectory(this, QStringLiteral("Seleccione carpeta"));
            return carpeta.isEmpty() ? std::nullopt : std::optional<QString>(carpeta);
        };

    auto *texto = new QLabel(QStringLiteral("Copia de seguridad de su base de datos.\n\nPuede hacer una copia en su "
                                            "PC local.\nO puede hacer una copia online en\nservidores de Tenvora."),
                             this);
    labelUltimoLocal = new QLabel(textoFecha(config.texto(claveini::UltimoBackup)), this);
    labelUltimoOnline = new QLabel(textoFecha(config.texto(claveini::UltimoBackupOnline)), this);
    // Room for a date the label does not show yet.
    for (QLabel *fecha : {labelUltimoLocal, labelUltimoOnline})
        fecha->setMinimumWidth(fecha->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));
    labelEstadoBackup = new QLabel(this);
    LabelEstadoBackupOnline = new QLabel(this);
    botonLocal = new QPushButton(QStringLiteral("Realizar backup ahora - Local"), this);
    botonOnline = new QPushButton(QStringLiteral("Realizar backup ahora  - Online"), this);
    LabelProgreso = new QLabel(this);
    barraProgreso = new QProgressBar(this);
    // The range 0..100 matches the whole percentages that Respaldo::porcentaje returns.
    barraProgreso->setRange(0, 100);
    barraProgreso->setVisible(false);
    botonCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    // The timer is started only while an online backup runs.
    TimerBackup = new QTimer(this);
    TimerBackup->setInterval(1000);

    auto *grupos = new QHBoxLayout;
    grupos->addWidget(grupo(QStringLiteral(" Local "), labelUltimoLocal, labelEstadoBackup, botonLocal, this));
    grupos->addWidget(grupo(QStringLiteral(" Online "), labelUltimoOnline, LabelEstadoBackupOnline, botonOnline, this));
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(botonCerrar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addLayout(grupos);
    layout->addWidget(LabelProgreso);
    layout->addWidget(barraProgreso);
    layout->addLayout(pie);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(botonLocal, &QPushButton::clicked, this, &TFBackup::realizarLocal);
    connect(botonOnline, &QPushButton::clicked, this, &TFBackup::realizarOnline);
    connect(botonCerrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(TimerBackup, &QTimer::timeout, this, &TFBackup::TimerBackupTimer);
}

// The hooks capture this, so the returned Respaldo must not outlive the dialog. It is built fresh
// for each click.
Respaldo TFBackup::respaldo()
{
    Respaldo::Ganchos ganchos;
    ganchos.elegirCarpeta = m_elegirCarpeta;
    ganchos.habilitarCerrar = [this](bool habilitado) { botonCerrar->setEnabled(habilitado); };
    ganchos.estadoOnline = [this](const QString &estado) {
        LabelEstadoBackupOnline->setText(estado);
        QApplication::processEvents();
    };
    // The upload runs here; the counters it leaves are what the timer shows.
    ganchos.progreso = [this](qint64 enviados, qint64 total) {
        FTPCount = enviados;
        FTPFileSize = total;
        QApplication::processEvents();
    };
    return Respaldo(m_modulo, m_config, m_carpetaOficina, m_avisador, std::move(ganchos));
}

void TFBackup::realizarLocal()
{
    // An empty destination makes Respaldo ask for the folder. Its messages go through the
    // avisador.
    respaldo().HacerBackup({});
}

void TFBackup::realizarOnline()
{
    // The button is disabled because processEvents runs during the upload and could otherwise
    // deliver a second click. The counters are reset so the timer shows nothing left over from an
    // earlier run.
    botonOnline->setEnabled(false);
    mostrarProgreso = true;
    FTPCount = 0;
    FTPFileSize = 0;
    barraProgreso->setVisible(true);
    TimerBackup->start();
    const Respaldo::ResultadoOnline r = respaldo().HacerBackupOnline();
    if (r.subido) {
        // On success the bar is set to 100, and the label shows today's date, the same day
        // Respaldo stored.
        barraProgreso->setValue(100);
        labelUltimoOnline->setText(Reloj::hoy().toString(QStringLiteral("dd/MM/yyyy")));
    }
    mostrarProgreso = false;
    TimerBackup->stop();
    LabelProgreso->clear();
    botonOnline->setEnabled(true);
}

void TFBackup::TimerBackupTimer()
{
    // Text is computed only while progress is shown. It is empty until both counters are above
    // zero.
    const QString texto = mostrarProgreso ? Respaldo::textoProgreso(FTPCount, FTPFileSize) : QString();
    if (!mostrarProgreso) {
        LabelProgreso->clear();
        barraProgreso->setVisible(false);
        barraProgreso->setValue(0);
        return;
    }
    if (texto.isEmpty())
        return;
    LabelProgreso->setText(texto);
    // This line is reached only when the text is non-empty, which is exactly when porcentaje has a
    // value. Example: 1048576 of 4194304 bytes shows "Progreso: 25%" and sets the bar to 25.
    barraProgreso->setValue(*Respaldo::porcentaje(FTPCount, FTPFileSize));
}

}  // namespace tenvora
