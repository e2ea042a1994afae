/*
 * Imports one index series from a CSV file. The combo holds each series of kSeriesIndices, with
 * its stored code as item data. examinar fills the path field, either from the given chooser or
 * from a file dialog. importar hands the series and the trimmed path to ImportadorIndices, shows
 * the result text and closes. The dialog itself keeps nothing; the write happens inside the
 * importer.
 */
#include "indexation/ui/tfimportarindices.h"

#include "core/avisador.h"
#include "core/ui/accionguardada.h"
#include "indexation/importadorindices.h"
#include "indexation/serieindices.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

TFImportarIndices::TFImportarIndices(BaseDatos &db, Avisador &avisador, QWidget *padre, ElegirArchivo elegir)
    : QDialog(padre), m_db(db), m_avisador(avisador), m_elegir(std::move(elegir))
{
    setWindowTitle(QStringLiteral("Importar Índices"));
    m_serie = new QComboBox(this);
    for (const TipoIndice tipo : kSeriesIndices)
        m_serie->addItem(Serie(tipo).nombre, CodigoGuardado(tipo));
    m_archivo = new QLineEdit(this);
    m_archivo->setObjectName(QStringLiteral("archivo"));
    auto *examinarBoton = new QPushButton(QStringLiteral("Examinar..."), this);
    ConectarAccion(examinarBoton, &QPushButton::clicked, this, m_avisador, &TFImportarIndices::examinar);
    auto *fila = new QHBoxLayout;
    fila->addWidget(m_archivo, 1);
    fila->addWidget(examinarBoton);

    auto *formato = new QLabel(QStringLiteral("Un valor por línea: fecha y valor separados por \";\" o \",\".\n"
                                              "Fechas dd/mm/aaaa o aaaa-mm-dd (Casa Propia e IPC, el día 1 de cada mes)."),
                               this);
    formato->setTextFormat(Qt::PlainText);
    auto *datos = new QFormLayout;
    datos->addRow(QStringLiteral("Índice:"), m_serie);
    datos->addRow(QStringLiteral("Archivo CSV:"), fila);

    auto *importarBoton = new QPushButton(QStringLiteral("Importar"), this);
    importarBoton->setObjectName(QStringLiteral("importar"));
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    ConectarAccion(importarBoton, &QPushButton::clicked, this, m_avisador, &TFImportarIndices::importar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(importarBoton);
    botones->addWidget(cancelar);

    auto *principal = new QVBoxLayout(this);
    principal->addLayout(datos);
    principal->addWidget(formato);
    principal->addLayout(botones);
    resize(520, 180);
}

void TFImportarIndices::examinar()
{
    // When an ElegirArchivo is given, it replaces the file dialog entirely. The filter offers .csv
    // and .txt files, or any file.
    const QString elegido =
        m_elegir ? m_elegir(this)
                 : QFileDialog::getOpenFileName(this, QStringLiteral("Importar Índices"), QString(),
                                                QStringLiteral("Archivos CSV (*.csv *.txt);;Todos los archivos (*)"));
    // An empty answer means nothing was chosen, so a cancelled choice keeps the path already in
    // the field.
    if (!elegido.isEmpty())
        m_archivo->setText(elegido);
}

void TFImportarIndices::importar()
{
    // A blank or whitespace-only path gets a warning, and the dialog stays open. The same trimmed
    // text is what reaches the importer.
    if (m_archivo->text().trimmed().isEmpty()) {
        m_avisador.advertir(QStringLiteral("Elija el archivo a importar."));
        return;
    }
    const auto tipo = static_cast<TipoIndice>(m_serie->currentData().toInt());
    const ImportadorIndices::Resultado resultado = ImportadorIndices::importar(m_db, tipo, m_archivo->text().trimmed());
    // Whatever the Resultado says, its text is shown and the dialog then closes accepted.
    m_avisador.informar(resultado.texto(), QStringLiteral("Importar Índices"));
    accept();
}

}  // namespace tenvora
