/*
 * Edits one custom person field: its label and, for a new field only, the kind of person it
 * applies to. The constructor finds the field by id among all stored fields, fills the name box
 * and the "Para:" list, and locks that list once the field exists. aceptar checks the label,
 * stores the field and closes the dialog. tipoDeOpcion and opcionDeTipo translate between a
 * position in "Para:" and the stored kind through kTiposPara.
 */
#include "records/ui/tfcampopersonalizado.h"

#include "core/basedatos.h"
#include "core/ui/avisadorventanas.h"
#include "records/personas.h"
#include "records/ui/botonesdialogo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// "Para:" lists tenants before owners; the stored kinds keep their own numbers.
constexpr int kTiposPara[] = {0, 2, 1, 3};

}  // namespace

const QStringList &TFCampoPersonalizado::opcionesPara()
{
    static const QStringList opciones{QStringLiteral("- Todas las personas -"), QStringLiteral("Inquilino"),
                                      QStringLiteral("Propietario"), QStringLiteral("Garante")};
    return opciones;
}

int TFCampoPersonalizado::tipoDeOpcion(int indice)
{
    // An index outside 0..3 falls back to kind 0. For example, position 1 "Inquilino" gives kind
    // 2, and position 2 "Propietario" gives kind 1.
    return indice >= 0 && indice < 4 ? kTiposPara[indice] : 0;
}

int TFCampoPersonalizado::opcionDeTipo(int idtipopersona)
{
    for (int i = 0; i < 4; ++i) {
        if (kTiposPara[i] == idtipopersona)
            return i;
    }
    // A kind missing from kTiposPara shows position 0, "- Todas las personas -".
    return 0;
}

TFCampoPersonalizado::TFCampoPersonalizado(BaseDatos &db, qint64 idcampo, QWidget *padre, Avisador *avisador)
    : QDialog(padre),
      m_db(db),
      m_avisadorPropio(avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(avisador ? avisador : m_avisadorPropio.get())
{
    setWindowTitle(QStringLiteral("Campo Personalizado"));
    setObjectName(QStringLiteral("TFCampoPersonalizado"));
    if (idcampo > 0) {
        // Scans the whole list fetched with -1 for the matching id. If no field matches, m_campo
        // keeps its default value.
        for (const TCampoPersonalizado &c : ObtenerCamposPersonalizados(db, -1)) {
            if (c.id == idcampo)
                m_campo = c;
        }
    }

    m_nombre = new QLineEdit(m_campo.nombre, this);
    m_nombre->setObjectName(QStringLiteral("campo"));
    m_para = new QComboBox(this);
    m_para->setObjectName(QStringLiteral("para"));
    m_para->addItems(opcionesPara());
    m_para->setCurrentIndex(opcionDeTipo(m_campo.idtipopersona));
    // The kind can be chosen only while the field has no id. An existing field keeps its kind.
    m_para->setEnabled(m_campo.id <= 0);

    auto *formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Campo:"), m_nombre);
    formulario->addRow(QStringLiteral("Para:"), m_para);

    QHBoxLayout *botones = BotonesAceptarCancelar(this, *m_avisador, [this] { aceptar(); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addLayout(botones);
    setMinimumWidth(380);
}

TFCampoPersonalizado::~TFCampoPersonalizado() = default;

void TFCampoPersonalizado::aceptar()
{
    // A field without a label would show an empty caption and no variable.
    if (m_nombre->text().trimmed().isEmpty()) {
        m_avisador->error(kSinNombre);
        return;
    }
    TCampoPersonalizado campo = m_campo;
    campo.nombre = m_nombre->text();
    // The kind is taken from the list only for a new field, so an edit never changes a stored
    // field's kind.
    if (campo.id <= 0)
        campo.idtipopersona = tipoDeOpcion(m_para->currentIndex());
    try {
        GuardarCampoPersonalizado(m_db, campo);
    } catch (const ErrorSql &e) {
        m_avisador->error(QStringLiteral("No se pudo guardar el campo.\r") + e.mensaje());
        return;
    }
    // m_campo is replaced only after a successful save, so on a failed save campo() still holds
    // the values the dialog was opened with.
    m_campo = campo;
    accept();
}

bool TFCampoPersonalizado::editar(QWidget *padre, BaseDatos &db, qint64 idcampo)
{
    TFCampoPersonalizado ventana(db, idcampo, padre);
    return ventana.exec() == QDialog::Accepted;
}

}  // namespace tenvora
