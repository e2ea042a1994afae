/*
 * Shows the folder-number clash found while saving a contract. It lists the other contract's
 * dates, folder number and property, and offers an editable suggested number that accepts digits
 * only. resolver wraps the dialog in a ResolverConflictoCarpeta callback that the contract editor
 * calls with each conflict. The callback returns the typed number, trimmed, or nullopt when the
 * user cancels.
 */
#include "records/ui/tfconflictocarpeta.h"

#include "core/fechas.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/validadorentrada.h"
#include "records/textoseditorcontrato.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Builds a plain-text, word-wrapped label, so contract data such as the property text is never
// read as rich text. Line breaks are normalised first.
QLabel *texto(const QString &contenido, QWidget *padre)
{
    auto *l = new QLabel(AvisadorVentanas::normalizarSaltos(contenido), padre);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

}  // namespace

TFConflictoCarpeta::TFConflictoCarpeta(const ConflictoCarpeta &conflicto, QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("TFConflictoCarpeta"));
    setWindowTitle(TextosEditorContrato::kTituloConflicto);

    auto *aviso = texto(TextosEditorContrato::kTextoConflicto, this);
    QFont negrita = aviso->font();
    negrita.setBold(true);
    aviso->setFont(negrita);

    auto *datos = new QFormLayout;
    datos->setLabelAlignment(Qt::AlignRight);
    datos->addRow(QStringLiteral("Fechas del contrato:"),
                  texto(FechaDDMMAAAA(conflicto.otro.fecha_comienzo) + QStringLiteral(" a ") +
                            FechaDDMMAAAA(conflicto.otro.fecha_vencimiento),
                        this));
    datos->addRow(QStringLiteral("Número de Carpeta:"), texto(conflicto.otro.codigo_interno, this));
    datos->addRow(QStringLiteral("Inmueble del contrato:"), texto(conflicto.otro.inmueble, this));

    m_numero = new QLineEdit(conflicto.sugerencia, this);
    m_numero->setObjectName(QStringLiteral("numero"));
    // Digits only, the same rule the contract window applies to its own folder box.
    m_numero->setValidator(new ValidadorEntrada(ReglaEntrada::Digitos, m_numero));
    auto *nuevo = new QFormLayout;
    nuevo->addRow(TextosEditorContrato::kEtiquetaSugerencia, m_numero);

    auto *botones = new QDialogButtonBox(this);
    QPushButton *aceptar = botones->addButton(QStringLiteral("Aceptar sugerencia de cambio"), QDialogButtonBox::AcceptRole);
    aceptar->setObjectName(QStringLiteral("aceptar"));
    aceptar->setDefault(true);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(aviso);
    layout->addSpacing(6);
    layout->addLayout(datos);
    layout->addSpacing(6);
    layout->addWidget(texto(TextosEditorContrato::kTextoSugerencia, this));
    layout->addLayout(nuevo);
    layout->addSpacing(6);
    layout->addWidget(botones);
    setMinimumWidth(520);
}

QString TFConflictoCarpeta::numero() const
{
    // Trimmed, so surrounding spaces never reach the stored folder number.
    return m_numero->text().trimmed();
}

ResolverConflictoCarpeta TFConflictoCarpeta::resolver(QWidget *padre, EjecutarDialogo ejecutar)
{
    // A QPointer because the returned callback can outlive padre. If padre is destroyed, the
    // pointer becomes null and the dialog is created with no parent.
    QPointer<QWidget> ventana(padre);
    return [ventana, ejecutar = std::move(ejecutar)](const ConflictoCarpeta &conflicto) -> std::optional<QString> {
        TFConflictoCarpeta dialogo(conflicto, ventana);
        // Any result other than Accepted, including closing the window, stops the save by
        // returning nullopt.
        if (ejecutarDialogo(ejecutar, dialogo) != QDialog::Accepted)
            return std::nullopt;
        return dialogo.numero();
    };
}

}  // namespace tenvora
