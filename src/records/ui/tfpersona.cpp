/*
 * The person editor: a form of named boxes over an EditorPersona. Most boxes are tied to a
 * TPersona string member through m_vinculos. Those boxes are filled once at the end of the
 * constructor and copied back in leerCampos. The birth date, the notes and the custom fields
 * travel through their own editor calls. Every action that needs current data calls leerCampos
 * first: Aceptar, choosing the VAT condition and printing. Callers can replace the Avisador, the
 * VAT picker and the printing through Opciones.
 */
#include "records/ui/tfpersona.h"

#include "core/dmodule1.h"
#include "core/fechas.h"
#include "core/ui/accionguardada.h"
#include "documents/ui/impresionesreportes.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "records/ui/botonesdialogo.h"
#include "records/ui/calendariofecha.h"
#include "records/ui/cajanotas.h"
#include "records/ui/tfcondicioniva.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Form labels sit right-aligned against their boxes.
QLabel *etiqueta(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Box and button side by side, as one cell of the form.
QWidget *conBoton(QLineEdit *caja, QToolButton *boton, QWidget *padre)
{
    auto *contenedor = new QWidget(padre);
    auto *fila = new QHBoxLayout(contenedor);
    // There are no margins, so the pair lines up with plain boxes in the same grid column. The box
    // takes all the extra width.
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(3);
    fila->addWidget(caja, 1);
    fila->addWidget(boton);
    return contenedor;
}

}  // namespace

TFPersona::TFPersona(TDModule1 &modulo, EditorPersona::Modo modo, int idtipopersona, qint64 idpersona,
                     QWidget *padre, Opciones opciones)
    : QDialog(padre),
      m_modulo(modulo),
      m_editor(modulo, modo, idtipopersona, idpersona),
      m_opciones(std::move(opciones)),
      m_avisadorPropio(m_opciones.avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(m_opciones.avisador ? m_opciones.avisador : m_avisadorPropio.get())
{
    setObjectName(QStringLiteral("TFPersona"));
    setWindowTitle(m_editor.titulo());

    // Personal data: two columns of label and box.
    auto *datos = new QGridLayout;
    datos->setHorizontalSpacing(8);
    datos->setColumnStretch(1, 1);
    datos->setColumnStretch(3, 1);
    datos->setColumnMinimumWidth(2, 90);
    // A row without a second widget spans its box over columns 1 to 3, as Dirección does.
    auto fila = [&](int f, const QString &t1, QWidget *w1, const QString &t2 = {}, QWidget *w2 = nullptr) {
        datos->addWidget(etiqueta(t1, this), f, 0);
        if (!w2) {
            datos->addWidget(w1, f, 1, 1, 3);
            return;
        }
        datos->addWidget(w1, f, 1);
        datos->addWidget(etiqueta(t2, this), f, 2);
        datos->addWidget(w2, f, 3);
    };

    fila(0, QStringLiteral("Nombre:"), agregarCaja(QStringLiteral("nombre"), &TPersona::nombre),
         QStringLiteral("Apellido:"), agregarCaja(QStringLiteral("apellido"), &TPersona::apellido));
    fila(1, QStringLiteral("Tipo / Nro Doc:"), agregarCaja(QStringLiteral("dni"), &TPersona::dni),
         QStringLiteral("CUIT / CUIL:"), agregarCaja(QStringLiteral("apodo"), &TPersona::cuit));

    QLineEdit *condicion = agregarCaja(QStringLiteral("condicion_iva"), &TPersona::condicion_iva);
    // This box cannot be typed into or focused. Its text changes only through the "..." button,
    // yet it is still bound, so its text is saved like the others.
    condicion->setReadOnly(true);
    condicion->setFocusPolicy(Qt::NoFocus);
    auto *botonCondicion = new QToolButton(this);
    botonCondicion->setObjectName(QStringLiteral("elegirCondicionIVA"));
    botonCondicion->setText(QStringLiteral("..."));
    botonCondicion->setToolTip(QStringLiteral("Elegir la condición frente al IVA"));
    ConectarAccion(botonCondicion, &QToolButton::clicked, this, *m_avisador, &TFPersona::elegirCondicionIVA);
    fila(2, QStringLiteral("Condición IVA:"), conBoton(condicion, botonCondicion, this), QStringLiteral("Email:"),
         agregarCaja(QStringLiteral("email"), &TPersona::email));

    fila(3, QStringLiteral("Tel. 1:"), agregarCaja(QStringLiteral("telefono_1"), &TPersona::telefono_1),
         QStringLiteral("Tel. 2:"), agregarCaja(QStringLiteral("telefono_2"), &TPersona::telefono_2));

    // The birth date is not bound through m_vinculos. It comes from the editor's fechaNacimiento
    // and is returned, trimmed, through fijarFechaNacimiento.
    m_fecha = new QLineEdit(m_editor.fechaNacimiento(), this);
    m_fecha->setObjectName(QStringLiteral("fecha_cumpleanos"));
    m_fecha->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    m_fecha->setMaxLength(10);
    // The date box is registered by name so it can be looked up like the bound boxes.
    m_cajas.insert(QStringLiteral("fecha_cumpleanos"), m_fecha);
    auto *botonFecha = new QToolButton(this);
    botonFecha->setObjectName(QStringLiteral("elegirFecha"));
    botonFecha->setText(QStringLiteral("..."));
    botonFecha->setToolTip(QStringLiteral("Elegir la fecha en un calendario"));
    ConectarAccion(botonFecha, &QToolButton::clicked, this, *m_avisador, &TFPersona::elegirFecha);
    fila(4, QStringLiteral("Tel. 3:"), agregarCaja(QStringLiteral("telefono_3"), &TPersona::telefono_3),
         QStringLiteral("F. Nacimiento:"), conBoton(m_fecha, botonFecha, this));

    fila(5, QStringLiteral("Dirección:"), agregarCaja(QStringLiteral("direccion"), &TPersona::direccion));
    fila(6, QStringLiteral("CP:"), agregarCaja(QStringLiteral("cp"), &TPersona::cp), QStringLiteral("Ciudad:"),
         agregarCaja(QStringLiteral("ciudad"), &TPersona::ciudad));
    fila(7, QStringLiteral("Provincia:"), agregarCaja(QStringLiteral("provincia"), &TPersona::provincia),
         QStringLiteral("País:"), agregarCaja(QStringLiteral("pais"), &TPersona::pais));
    fila(8, QStringLiteral("Banco:"), agregarCaja(QStringLiteral("banco"), &TPersona::banco),
         QStringLiteral("Nro. Cuenta:"), agregarCaja(QStringLiteral("cta_bancaria"), &TPersona::cta_bancaria));

    m_notas = new CajaNotas(this);
    m_notas->setObjectName(QStringLiteral("notas"));
    // The notes go through CajaNotas' saved-text calls rather than a plain string binding.
    // leerCampos reads them back with textoGuardado.
    m_notas->fijarTextoGuardado(m_editor.persona().notas);
    auto *etiquetaNotas = etiqueta(QStringLiteral("Notas:"), this);
    etiquetaNotas->setAlignment(Qt::AlignRight | Qt::AlignTop);
    datos->addWidget(etiquetaNotas, 9, 0);
    datos->addWidget(m_notas, 9, 1, 1, 3);

    // Contact people: name and telephone side by side.
    auto *contactos = new QGroupBox(QStringLiteral(" Personas de Contacto "), this);
    auto *gridContactos = new QGridLayout(contactos);
    gridContactos->setColumnStretch(1, 3);
    gridContactos->setColumnStretch(3, 2);
    const std::pair<const char *, QString TPersona::*> nombresContacto[] = {
        {"contacto1", &TPersona::contacto1}, {"contacto2", &TPersona::contacto2}, {"contacto3", &TPersona::contacto3}};
    const std::pair<const char *, QString TPersona::*> telefonosContacto[] = {
        {"contacto1_telefono", &TPersona::contacto1_telefono},
        {"contacto2_telefono", &TPersona::contacto2_telefono},
        {"contacto3_telefono", &TPersona::contacto3_telefono}};
    // Each of the three rows pairs a contact's name box with its telephone box, bound to the
    // matching TPersona members.
    for (int i = 0; i < 3; ++i) {
        gridContactos->addWidget(etiqueta(QStringLiteral("Contacto %1:").arg(i + 1), contactos), i, 0);
        gridContactos->addWidget(agregarCaja(QLatin1String(nombresContacto[i].first), nombresContacto[i].second), i, 1);
        gridContactos->addWidget(etiqueta(QStringLiteral("Teléfono:"), contactos), i, 2);
        gridContactos->addWidget(agregarCaja(QLatin1String(telefonosContacto[i].first), telefonosContacto[i].second),
                                 i, 3);
    }

    // Custom fields of this kind, three to a row, each under its label.
    m_grupoCampos = new QGroupBox(QStringLiteral(" Campos Personalizados "), this);
    m_grupoCampos->setObjectName(QStringLiteral("camposPersonalizados"));
    auto *gridCampos = new QGridLayout(m_grupoCampos);
    const auto &campos = m_editor.campos();
    for (int i = 0; i < static_cast<int>(campos.size()); ++i) {
        auto *titulo = new QLabel(campos[static_cast<size_t>(i)].nombre + QLatin1Char(':'), m_grupoCampos);
        titulo->setTextFormat(Qt::PlainText);
        auto *caja = new QLineEdit(m_editor.valorCampo(i), m_grupoCampos);
        caja->setObjectName(QStringLiteral("campo%1").arg(i));
        // Field i gets its label at row (i/3)*2 and its box just below, in column i%3. For
        // example, field 4 goes in rows 2 and 3, column 1.
        gridCampos->addWidget(titulo, (i / 3) * 2, i % 3);
        gridCampos->addWidget(caja, (i / 3) * 2 + 1, i % 3);
        m_cajasCampos.push_back(caja);
    }
    for (int c = 0; c < 3; ++c)
        gridCampos->setColumnStretch(c, 1);
    // The whole group is hidden when this kind of person has no custom fields.
    m_grupoCampos->setVisible(!campos.empty());

    auto *imprimir = new QPushButton(QStringLiteral("Imprimir Formulario"), this);
    imprimir->setObjectName(QStringLiteral("imprimirFormulario"));
    imprimir->setAutoDefault(false);
    ConectarAccion(imprimir, &QPushButton::clicked, this, *m_avisador, &TFPersona::imprimir);
    QHBoxLayout *botones = BotonesAceptarCancelar(this, *m_avisador, [this] { aceptar(); });
    // The print button is placed at index 0, to the left of the Aceptar/Cancelar buttons.
    botones->insertWidget(0, imprimir);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(datos);
    layout->addWidget(contactos);
    layout->addWidget(m_grupoCampos);
    layout->addStretch();
    layout->addLayout(botones);
    setMinimumWidth(640);

    // Values are loaded only now, after every bound box exists. The cursor goes back to 0 so long
    // text shows from its start.
    for (const auto &[caja, campo] : m_vinculos) {
        caja->setText(m_editor.persona().*campo);
        caja->setCursorPosition(0);
    }
}

TFPersona::~TFPersona() = default;

// Each box is registered both by its column name, for lookup, and with its member pointer, for
// loading and reading.
QLineEdit *TFPersona::agregarCaja(const QString &columna, QString TPersona::*campo)
{
    auto *caja = new QLineEdit(this);
    caja->setObjectName(columna);
    m_cajas.insert(columna, caja);
    m_vinculos.emplace_back(caja, campo);
    return caja;
}

QLineEdit *TFPersona::cajaCampo(int indice) const
{
    // An index outside the custom fields returns null.
    return indice >= 0 && indice < static_cast<int>(m_cajasCampos.size()) ? m_cajasCampos[static_cast<size_t>(indice)]
                                                                          : nullptr;
}

void TFPersona::leerCampos()
{
    TPersona &persona = m_editor.persona();
    // This overwrites every bound member with the box text, including boxes left empty.
    for (const auto &[caja, campo] : m_vinculos)
        persona.*campo = caja->text();
    persona.notas = m_notas->textoGuardado();
    m_editor.fijarFechaNacimiento(m_fecha->text().trimmed());
    for (int i = 0; i < static_cast<int>(m_cajasCampos.size()); ++i)
        m_editor.fijarValorCampo(i, m_cajasCampos[static_cast<size_t>(i)]->text());
}

bool TFPersona::aceptar()
{
    leerCampos();
    // On a failed save the editor reports through the Avisador and the dialog stays open.
    if (!m_editor.aceptar(*m_avisador))
        return false;
    accept();
    return true;
}

void TFPersona::elegirCondicionIVA()
{
    // The boxes are read first, so the picker is shown the name as currently typed.
    leerCampos();
    const QString nombre = m_editor.persona().getNombreCompleto();
    const QString actual = m_editor.persona().condicion_iva;
    const QString elegida = m_opciones.elegirCondicionIVA ? m_opciones.elegirCondicionIVA(nombre, actual)
                                                          : TFCondicionIVA::elegir(this, nombre, actual);
    // An empty answer means nothing was chosen, and the box keeps its value. The new value reaches
    // the person only at the next leerCampos.
    if (!elegida.isEmpty())
        caja(QStringLiteral("condicion_iva"))->setText(elegida);
}

void TFPersona::elegirFecha()
{
    ElegirFechaEnCalendario(m_fecha);
}

void TFPersona::imprimir()
{
    // The card is printed from what is on screen, so the boxes are read in first.
    leerCampos();
    // A person built from the boxes, saved or not.
    const TPersona persona = m_editor.personaEnPantalla();
    if (m_opciones.imprimirFicha)
        m_opciones.imprimirFicha(persona);
    else
        ImpresionesReportes(m_modulo, *m_avisador, this).fichaPersona(&persona);
}

bool TFPersona::editar(QWidget *padre, TDModule1 &modulo, EditorPersona::Modo modo, int idtipopersona,
                       qint64 idpersona, qint64 *idpersonaGuardada)
{
    // This window uses default options, so it has its own message boxes, pickers and printing.
    TFPersona ventana(modulo, modo, idtipopersona, idpersona, padre);
    if (ventana.exec() != QDialog::Accepted)
        return false;
    // The id is written only on acceptance, and only when the caller supplied a place for it.
    if (idpersonaGuardada)
        *idpersonaGuardada = ventana.editor().idpersona();
    return true;
}

}  // namespace tenvora
