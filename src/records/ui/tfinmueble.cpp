/*
 * Property editor dialog with form boxes for the property, its two owners, the additional owners,
 * the administrator and the caretaker. All of them are backed by an EditorInmueble, which holds
 * the record and performs the save. Boxes and buttons are registered by object name. mostrarCampos
 * and leerCampos move the text between the boxes and the editor, using member-pointer tables for
 * the plain text fields. Choosing owners, adding or removing additional owners and importing all
 * change the editor first and then refresh the boxes. Each picker, the form printout and the
 * choice of groups to import can be replaced through Opciones callbacks; otherwise the standard
 * dialogs are used.
 */
#include "records/ui/tfinmueble.h"

#include "core/dmodule1.h"
#include "core/ui/accionguardada.h"
#include "documents/ui/impresionesreportes.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "records/ui/botonesdialogo.h"
#include "records/ui/cajanotas.h"
#include "records/ui/tfelegirinmueble.h"
#include "records/ui/tfelegirpersona.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Pairs a box's object name with the TInmueble member it shows, so one loop fills and one loop
// reads every plain property field. "numero" is not in this table and goes through the editor's
// numero and fijarNumero.
struct CajaInmueble {
    const char *nombre;
    QString TInmueble::*campo;
};
// These names must match those passed to agregarCaja in the constructor, because the boxes are
// found by name.
const CajaInmueble kCajasInmueble[] = {
    {"calle", &TInmueble::calle},       {"piso", &TInmueble::piso}, {"depto", &TInmueble::depto},
    {"localidad", &TInmueble::localidad}, {"cp", &TInmueble::cp},   {"tipoinmueble", &TInmueble::tipoinmueble},
};

struct CajaAdministracion {
    const char *nombre;
    QString TAdministracion::*campo;
};
// The administration and caretaker fields both live in TAdministracion. These names must match
// filasAdministrador and filasEncargado in the constructor.
const CajaAdministracion kCajasAdministracion[] = {
    {"administrador", &TAdministracion::administrador},
    {"administrador_telefono_1", &TAdministracion::administrador_telefono_1},
    {"administrador_telefono_2", &TAdministracion::administrador_telefono_2},
    {"administrador_telefono_3", &TAdministracion::administrador_telefono_3},
    {"adm_email", &TAdministracion::email},
    {"adm_direccion", &TAdministracion::direccion},
    {"adm_cp", &TAdministracion::cp},
    {"cta_bancaria", &TAdministracion::cta_bancaria},
    {"encargado", &TAdministracion::encargado},
    {"encargado_telefono_1", &TAdministracion::encargado_telefono_1},
    {"encargado_telefono_2", &TAdministracion::encargado_telefono_2},
    {"encargado_telefono_3", &TAdministracion::encargado_telefono_3},
};

// Shared fixed width for the "...", "X" and spacer cells, which keeps the two owner rows lined up.
constexpr int kAnchoBotonChico = 28;

// Labels are right-aligned so they sit against their box. Vertical alignment defaults to centred;
// the notes label passes AlignTop.
QLabel *etiqueta(const QString &texto, QWidget *padre, Qt::Alignment vertical = Qt::AlignVCenter)
{
    auto *l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | vertical);
    return l;
}

// A form grid whose label columns hug their text and whose box columns share the rest.
QGridLayout *grilla(QWidget *grupo, int pares)
{
    auto *g = new QGridLayout(grupo);
    g->setHorizontalSpacing(8);
    // Only the box columns (1, 3…) stretch. For example, with 2 pairs, columns 1 and 3 share the
    // extra width while label columns 0 and 2 keep their natural size.
    for (int p = 0; p < pares; ++p)
        g->setColumnStretch(p * 2 + 1, 1);
    return g;
}

}  // namespace

// Each entry's position in the list is the class id: 0 is unassigned, 1 is dwelling and 2 is
// commercial. mostrarCampos and leerCampos use the combo index as the id directly.
const QStringList &TFInmueble::opcionesClase()
{
    static const QStringList opciones{QStringLiteral(" - Sin Asignar - "), QStringLiteral("Es Casa/Vivienda"),
                                      QStringLiteral("Es Comercial")};
    return opciones;
}

// The notifier is the one given in the options when there is one; otherwise it is a window
// notifier owned by this dialog.
TFInmueble::TFInmueble(TDModule1 &modulo, EditorInmueble::Modo modo, qint64 idinmueble, QWidget *padre,
                       Opciones opciones)
    : QDialog(padre),
      m_modulo(modulo),
      m_editor(modulo, modo, idinmueble),
      m_opciones(std::move(opciones)),
      m_avisadorPropio(m_opciones.avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(m_opciones.avisador ? m_opciones.avisador : m_avisadorPropio.get())
{
    setObjectName(QStringLiteral("TFInmueble"));
    setWindowTitle(QStringLiteral("Inmuebles"));

    // The property itself.
    auto *inmueble = new QGroupBox(QStringLiteral(" Datos del Inmueble "), this);
    QGridLayout *gi = grilla(inmueble, 2);
    gi->addWidget(etiqueta(QStringLiteral("Calle:"), inmueble), 0, 0);
    gi->addWidget(agregarCaja(QStringLiteral("calle")), 0, 1);
    gi->addWidget(etiqueta(QStringLiteral("Número:"), inmueble), 0, 2);
    gi->addWidget(agregarCaja(QStringLiteral("numero")), 0, 3);
    gi->addWidget(etiqueta(QStringLiteral("Piso:"), inmueble), 1, 0);
    gi->addWidget(agregarCaja(QStringLiteral("piso")), 1, 1);
    gi->addWidget(etiqueta(QStringLiteral("Depto:"), inmueble), 1, 2);
    gi->addWidget(agregarCaja(QStringLiteral("depto")), 1, 3);
    gi->addWidget(etiqueta(QStringLiteral("Localidad:"), inmueble), 2, 0);
    gi->addWidget(agregarCaja(QStringLiteral("localidad")), 2, 1);
    gi->addWidget(etiqueta(QStringLiteral("CP:"), inmueble), 2, 2);
    gi->addWidget(agregarCaja(QStringLiteral("cp")), 2, 3);
    gi->addWidget(etiqueta(QStringLiteral("Tipo Inmueble:"), inmueble), 3, 0);
    gi->addWidget(agregarCaja(QStringLiteral("tipoinmueble")), 3, 1);
    m_clase = new QComboBox(inmueble);
    m_clase->setObjectName(QStringLiteral("idclaseinmueble"));
    m_clase->addItems(opcionesClase());
    // The class combo spans the two columns to the right of the type box, columns 2 and 3.
    gi->addWidget(m_clase, 3, 2, 1, 2);
    m_notas = new CajaNotas(inmueble);
    m_notas->setObjectName(QStringLiteral("observaciones"));
    gi->addWidget(etiqueta(QStringLiteral("Notas:"), inmueble, Qt::AlignTop), 4, 0);
    gi->addWidget(m_notas, 4, 1, 1, 3);
    // This overrides the stretch of 1 set by grilla, so the street and locality column grows three
    // times as fast as the number and CP column.
    gi->setColumnStretch(1, 3);

    // Owners: chosen through the picker only.
    auto *propietarios = new QGroupBox(QStringLiteral(" Propietario del Inmueble "), this);
    QGridLayout *gp = grilla(propietarios, 1);
    // Builds one owner row: a read-only box, a "..." button wired to the given member, and either
    // an "X" remove button or a same-width spacer.
    auto filaPropietario = [&](int fila, const QString &titulo, const QString &nombre, void (TFInmueble::*elegir)(),
                               bool conBorrar) {
        QLineEdit *caja = agregarCaja(nombre);
        // Owners cannot be typed in; the box text always comes from mostrarPropietarios.
        caja->setReadOnly(true);
        caja->setFocusPolicy(Qt::NoFocus);
        auto *elegirBoton = new QToolButton(propietarios);
        elegirBoton->setObjectName(QStringLiteral("elegir_") + nombre);
        elegirBoton->setText(QStringLiteral("..."));
        elegirBoton->setToolTip(QStringLiteral("Elegir el propietario"));
        elegirBoton->setFixedWidth(kAnchoBotonChico);
        ConectarAccion(elegirBoton, &QToolButton::clicked, this, *m_avisador, elegir);
        auto *fila_ = new QHBoxLayout;
        fila_->setSpacing(3);
        fila_->addWidget(caja, 1);
        fila_->addWidget(elegirBoton);
        if (conBorrar) {
            auto *borrar = new QToolButton(propietarios);
            borrar->setObjectName(QStringLiteral("quitar_") + nombre);
            borrar->setText(QStringLiteral("X"));
            borrar->setToolTip(QStringLiteral("Quitar el segundo propietario"));
            borrar->setFixedWidth(kAnchoBotonChico);
            ConectarAccion(borrar, &QToolButton::clicked, this, *m_avisador, &TFInmueble::quitarPropietario2);
            fila_->addWidget(borrar);
        } else {
            // Keeps both owner boxes the same width.
            auto *hueco = new QWidget(propietarios);
            hueco->setFixedWidth(kAnchoBotonChico);
            fila_->addWidget(hueco);
        }
        gp->addWidget(etiqueta(titulo, propietarios), fila, 0);
        gp->addLayout(fila_, fila, 1);
    };
    // Only the second owner row gets a remove button.
    filaPropietario(0, QStringLiteral("Propietario 1:"), QStringLiteral("propietario1"), &TFInmueble::elegirPropietario1,
                    false);
    filaPropietario(1, QStringLiteral("Propietario 2:"), QStringLiteral("propietario2"), &TFInmueble::elegirPropietario2,
                    true);

    auto *adicionales = new QGroupBox(QStringLiteral("Propietarios Adicionales"), this);
    auto *filaAdicionales = new QHBoxLayout(adicionales);
    m_cantidad = new QLabel(adicionales);
    m_cantidad->setObjectName(QStringLiteral("cantidad"));
    m_cantidad->setMinimumWidth(24);
    filaAdicionales->addWidget(new QLabel(QStringLiteral("Cantidad:"), adicionales));
    filaAdicionales->addWidget(m_cantidad);
    filaAdicionales->addStretch();
    filaAdicionales->addWidget(agregarBoton(QStringLiteral("agregar"), QStringLiteral("Agregar")));
    filaAdicionales->addWidget(agregarBoton(QStringLiteral("verActuales"), QStringLiteral("Ver Actuales")));
    filaAdicionales->addWidget(agregarBoton(QStringLiteral("borrar"), QStringLiteral("Borrar")));
    // The buttons are looked up by the names just given to agregarBoton.
    ConectarAccion(boton(QStringLiteral("agregar")), &QPushButton::clicked, this, *m_avisador,
        &TFInmueble::agregarAdicional);
    ConectarAccion(boton(QStringLiteral("verActuales")), &QPushButton::clicked, this, *m_avisador,
        &TFInmueble::verAdicionales);
    ConectarAccion(boton(QStringLiteral("borrar")), &QPushButton::clicked, this, *m_avisador,
        &TFInmueble::borrarAdicional);

    // Administration and caretaker.
    auto *administrador = new QGroupBox(QStringLiteral(" Datos del Administrador "), this);
    QGridLayout *ga = grilla(administrador, 1);
    // Labels are UTF-8 because they carry accents, and names are read as Latin-1. Both arrays list
    // rows in display order, and f counts the grid row.
    const std::pair<const char *, const char *> filasAdministrador[] = {
        {"Administrador:", "administrador"},   {"Teléfono 1:", "administrador_telefono_1"},
        {"Teléfono 2:", "administrador_telefono_2"}, {"Teléfono 3:", "administrador_telefono_3"},
        {"Email:", "adm_email"},               {"Domicilio:", "adm_direccion"},
        {"CP:", "adm_cp"},                     {"Cta. Bancaria:", "cta_bancaria"}};
    int f = 0;
    for (const auto &[titulo, nombre] : filasAdministrador) {
        ga->addWidget(etiqueta(QString::fromUtf8(titulo), administrador), f, 0);
        ga->addWidget(agregarCaja(QLatin1String(nombre)), f++, 1);
    }
    auto *encargado = new QGroupBox(QStringLiteral(" Datos del encargado "), this);
    QGridLayout *ge = grilla(encargado, 1);
    const std::pair<const char *, const char *> filasEncargado[] = {{"Encargado:", "encargado"},
                                                                    {"Teléfono 1:", "encargado_telefono_1"},
                                                                    {"Teléfono 2:", "encargado_telefono_2"},
                                                                    {"Teléfono 3:", "encargado_telefono_3"}};
    f = 0;
    for (const auto &[titulo, nombre] : filasEncargado) {
        ge->addWidget(etiqueta(QString::fromUtf8(titulo), encargado), f, 0);
        ge->addWidget(agregarCaja(QLatin1String(nombre)), f++, 1);
    }

    agregarBoton(QStringLiteral("imprimirFormulario"), QStringLiteral("Imprimir Formulario"));
    // An imprimirFicha callback in the options replaces the default printout through
    // ImpresionesReportes.
    ConectarAccion(boton(QStringLiteral("imprimirFormulario")), &QPushButton::clicked, this, *m_avisador, [this] {
        if (m_opciones.imprimirFicha)
            m_opciones.imprimirFicha();
        else
            ImpresionesReportes(m_modulo, *m_avisador, this).fichaInmueble();
    });
    agregarBoton(QStringLiteral("importar"), QStringLiteral("Importar de otro Inmueble"));
    ConectarAccion(boton(QStringLiteral("importar")), &QPushButton::clicked, this, *m_avisador, &TFInmueble::importar);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(inmueble);
    izquierda->addWidget(propietarios);
    izquierda->addWidget(adicionales);
    izquierda->addStretch();
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(administrador);
    derecha->addWidget(encargado);
    derecha->addStretch();
    auto *columnas = new QHBoxLayout;
    columnas->addLayout(izquierda, 3);
    columnas->addLayout(derecha, 2);
    QHBoxLayout *botones = BotonesAceptarCancelar(this, *m_avisador, [this] { aceptar(); });
    // Inserting at index 0 twice puts "Imprimir Formulario" first and "Importar" second, both
    // before the Aceptar/Cancelar buttons.
    botones->insertWidget(0, boton(QStringLiteral("importar")));
    botones->insertWidget(0, boton(QStringLiteral("imprimirFormulario")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columnas);
    layout->addLayout(botones);
    setMinimumWidth(860);

    // The boxes are filled only after all of them exist, because mostrarCampos finds each box by
    // name.
    mostrarCampos();
}

TFInmueble::~TFInmueble() = default;

QLineEdit *TFInmueble::agregarCaja(const QString &nombre)
{
    auto *caja = new QLineEdit(this);
    caja->setObjectName(nombre);
    // Registering the box by name is what lets mostrarCampos, leerCampos and the owner refresh
    // reach it.
    m_cajas.insert(nombre, caja);
    return caja;
}

QPushButton *TFInmueble::agregarBoton(const QString &nombre, const QString &texto)
{
    auto *b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    m_botones.insert(nombre, b);
    return b;
}

QPushButton *TFInmueble::boton(const QString &nombre) const
{
    // Returns null when no button was registered under that name.
    return m_botones.value(nombre);
}

void TFInmueble::mostrarCampos()
{
    const TInmueble &i = m_editor.inmueble();
    for (const CajaInmueble &c : kCajasInmueble)
        caja(QLatin1String(c.nombre))->setText(i.*(c.campo));
    caja(QStringLiteral("numero"))->setText(m_editor.numero());
    // A class id outside 0–2 is shown as unassigned. For example, a stored 5 appears as index 0,
    // and a later leerCampos writes 0 back.
    m_clase->setCurrentIndex(i.idclaseinmueble >= 0 && i.idclaseinmueble <= 2 ? i.idclaseinmueble : 0);
    m_notas->fijarTextoGuardado(i.observaciones);
    const TAdministracion &a = m_editor.administracion();
    for (const CajaAdministracion &c : kCajasAdministracion)
        caja(QLatin1String(c.nombre))->setText(a.*(c.campo));
    // Moving the cursor to the start makes long texts show their beginning instead of their end.
    for (QLineEdit *c : std::as_const(m_cajas))
        c->setCursorPosition(0);
    mostrarPropietarios();
}

void TFInmueble::mostrarPropietarios()
{
    caja(QStringLiteral("propietario1"))->setText(m_editor.nombrePropietario(m_editor.inmueble().idpropietario1));
    caja(QStringLiteral("propietario2"))->setText(m_editor.nombrePropietario(m_editor.inmueble().idpropietario2));
    // The additional owners are shown only as a count; "Ver Actuales" lists them.
    m_cantidad->setText(QString::number(m_editor.propietariosAdicionales().size()));
}

void TFInmueble::leerCampos()
{
    TInmueble &i = m_editor.inmueble();
    // This is the reverse of mostrarCampos; the class id is taken straight from the combo index.
    for (const CajaInmueble &c : kCajasInmueble)
        i.*(c.campo) = caja(QLatin1String(c.nombre))->text();
    m_editor.fijarNumero(caja(QStringLiteral("numero"))->text());
    i.idclaseinmueble = m_clase->currentIndex();
    i.observaciones = m_notas->textoGuardado();
    TAdministracion &a = m_editor.administracion();
    for (const CajaAdministracion &c : kCajasAdministracion)
        a.*(c.campo) = caja(QLatin1String(c.nombre))->text();
}

bool TFInmueble::aceptar()
{
    // The boxes are read first so the editor checks and saves what is on screen. The editor gets
    // the notifier, and when it returns false the dialog stays open.
    leerCampos();
    if (!m_editor.aceptar(*m_avisador))
        return false;
    accept();
    return true;
}

std::optional<qint64> TFInmueble::pedirPropietario()
{
    // Uses the options callback when there is one; otherwise opens the person picker limited to
    // owners.
    return m_opciones.elegirPropietario ? m_opciones.elegirPropietario()
                                        : TFElegirPersona::elegir(this, m_modulo, TPersona::Propietario);
}

void TFInmueble::elegirPropietario1()
{
    // A cancelled pick leaves the owner unchanged and skips the refresh.
    if (const std::optional<qint64> id = pedirPropietario()) {
        m_editor.fijarPropietario1(*id);
        mostrarPropietarios();
    }
}

void TFInmueble::elegirPropietario2()
{
    if (const std::optional<qint64> id = pedirPropietario()) {
        m_editor.fijarPropietario2(*id);
        mostrarPropietarios();
    }
}

void TFInmueble::quitarPropietario2()
{
    m_editor.quitarPropietario2();
    mostrarPropietarios();
}

void TFInmueble::agregarAdicional()
{
    // The editor may refuse before any picker opens, and it gets the notifier for its message.
    if (!m_editor.puedeAgregarAdicional(*m_avisador))
        return;
    const std::optional<qint64> id = pedirPropietario();
    if (!id)
        return;
    // A false result means the person already owns this property, which triggers a warning. The
    // owner boxes are refreshed either way.
    if (!m_editor.agregarAdicional(*id))
        m_avisador->advertir(QStringLiteral("La persona elegida ya es propietaria de este inmueble."));
    mostrarPropietarios();
}

void TFInmueble::verAdicionales()
{
    m_avisador->informar(m_editor.textoPropietariosActuales());
}

void TFInmueble::borrarAdicional()
{
    const QStringList descripciones = m_editor.descripcionesAdicionales();
    if (descripciones.isEmpty()) {
        m_avisador->informar(EditorInmueble::kSinAdicionales);
        return;
    }
    std::optional<int> indice;
    if (m_opciones.elegirAdicional) {
        indice = m_opciones.elegirAdicional(descripciones);
    } else {
        bool ok = false;
        const QString elegido = QInputDialog::getItem(this, QStringLiteral("Propietarios Adicionales"),
                                                      QStringLiteral("Propietario a quitar:"), descripciones, 0, false,
                                                      &ok);
        // The index is found from the chosen text. The list is not editable, so the text is always
        // one of the entries; with duplicate descriptions, indexOf gives the first.
        if (ok)
            indice = static_cast<int>(descripciones.indexOf(elegido));
    }
    // Removal happens only when an index was chosen and the editor agrees; the boxes are refreshed
    // only after a successful removal.
    if (indice && m_editor.borrarAdicional(*indice, *m_avisador))
        mostrarPropietarios();
}

void TFInmueble::importar()
{
    const qint64 actual = m_editor.inmueble().id;
    const std::optional<qint64> otro =
        m_opciones.elegirInmueble
            ? m_opciones.elegirInmueble(actual)
            : TFElegirInmueble::elegir(this, m_modulo, TFElegirInmueble::Opciones{actual, false});
    if (!otro)
        return;
    // If the chosen id is not found, an empty TInmueble supplies the address shown in the import
    // dialog.
    const QString direccion = ObtenerInmueble(m_modulo.db(), *otro).value_or(TInmueble()).getDireccionCompleta();
    const std::optional<TFImportarInmueble::Grupos> grupos =
        m_opciones.elegirGrupos ? m_opciones.elegirGrupos(direccion) : TFImportarInmueble::elegir(this, direccion);
    if (!grupos)
        return;
    // What the user typed in the groups not copied stays as it is.
    leerCampos();
    m_editor.importarDe(*otro, grupos->datosInmueble, grupos->datosAdministracion, grupos->datosEncargado);
    // Redisplays every box, owners included, because the import may have changed any group.
    mostrarCampos();
}

bool TFInmueble::editar(QWidget *padre, TDModule1 &modulo, EditorInmueble::Modo modo, qint64 idinmueble,
                        qint64 *idinmuebleGuardado)
{
    // The dialog lives on the stack. Its editor's id is read after exec, so in Alta mode it is
    // whatever id the editor holds after its save.
    TFInmueble ventana(modulo, modo, idinmueble, padre);
    if (ventana.exec() != QDialog::Accepted)
        return false;
    if (idinmuebleGuardado)
        *idinmuebleGuardado = ventana.editor().idinmueble();
    return true;
}

}  // namespace tenvora
