/*
 * A help dialog whose topics come from a fixed table of title and text pairs. The constructor
 * makes one checkable button per title, in table order, and gives each button its table index as
 * id, so a click hands that index straight to mostrarTema. mostrarTema marks the button and fills
 * the title label and the read-only text, and textoMostrado reads that text back. The first topic
 * is shown as the dialog opens.
 */
#include "shell/ui/tfayuda.h"

#include "shell/ui/estilotenvora.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Titles and texts are UTF-8 literals, converted with fromUtf8 wherever they are listed or shown.
struct Tema {
    const char *titulo;
    const char *texto;
};

// The table's order is the buttons' order and each entry's index is its button's id, so a new
// entry gets its button with no other change.
const Tema kTemas[] = {
    {"Bienvenido",
     "Tenvora administra los alquileres de una inmobiliaria: propietarios, inquilinos, garantes, inmuebles y "
     "contratos, la liquidación de cada mes, los recibos, los comprobantes electrónicos y los avisos por correo.\n\n"
     "La ventana principal tiene una pestaña por cada listado. Los menús de arriba reúnen las altas, los reportes "
     "y las utilidades. Elija un tema a la izquierda para conocer cada parte."},
    {"Componentes del contrato",
     "Un contrato une un inmueble con su inquilino y hasta tres garantes. Tiene fecha de comienzo y de "
     "vencimiento, día de vencimiento del pago, honorarios de la inmobiliaria, punitorios por mora, moneda y "
     "los montos del alquiler por rango de cuotas. Puede actualizarse por ICL, Casa Propia o IPC."},
    {"Creación de personas",
     "Desde el menú \"Personas\" se dan de alta propietarios, inquilinos y garantes. Complete nombre, apellido, "
     "documento, CUIT, teléfonos y correo: el correo se usa para enviar recibos y recordatorios."},
    {"Creación de un contrato",
     "Primero cargue el propietario y su inmueble, luego el inquilino y los garantes. Con \"Contratos\" -> "
     "\"Nuevo Contrato\" elija el inmueble y las personas, las fechas, los montos por rango de cuotas y las "
     "condiciones de honorarios y punitorios."},
    {"Cargar liquidaciones",
     "Cada mes se liquida el contrato: alquiler, punitorios, adicionales, descuentos e impuestos a cargo del "
     "inquilino, el pago recibido y lo que corresponde al propietario. \"Utilidades\" -> \"Generar "
     "Liquidaciones\" prepara las de todos los contratos de un mes."},
    {"Carga de impuestos",
     "Los impuestos y servicios (ABL, agua, luz, gas, expensas y otros) se cargan en cada liquidación con su "
     "monto, vencimiento y estado. Los nombres de los diez tipos se cambian en la configuración."},
    {"Impresión de recibos",
     "Desde la liquidación se imprimen los recibos del inquilino y del propietario: provisorio, preimpreso o "
     "comprobante electrónico. Los textos de los recibos se ajustan en la configuración."},
    {"Configuración del sistema",
     "\"Archivo\" -> \"Configuracion General\" reúne los datos de la inmobiliaria, los colores, los nombres de "
     "impuestos, los formatos de recibo, las copias de seguridad, los correos y la factura electrónica."},
    {"Copia de seguridad",
     "Haga copias de seguridad con frecuencia. El sistema recuerda cuándo toca hacerlas y puede hacerlas solo, "
     "en una carpeta local o en línea. \"Utilidades\" -> \"Backup\" reúne las opciones."},
    {"Sincronización web",
     "La sincronización publica los datos en el portal, donde cada propietario consulta sus inmuebles, "
     "liquidaciones y pagos. Se hace desde \"Utilidades\" -> \"Sincronizar\"."},
};

}  // namespace

// Titles in table order; the constructor depends on this order to give each button the id of its
// own table entry.
QStringList TFAyuda::temas()
{
    QStringList lista;
    for (const Tema &t : kTemas)
        lista << QString::fromUtf8(t.titulo);
    return lista;
}

TFAyuda::TFAyuda(QWidget *padre) : QDialog(padre)
{
    setWindowTitle(QStringLiteral("Introducción al Tenvora"));
    resize(760, 480);

    auto *botonesTemas = new QVBoxLayout;
    botonesTemas->setSpacing(4);
    m_botones = new QButtonGroup(this);
    // Exclusive, so checking one topic button unchecks the previous one and only the shown topic
    // stays highlighted.
    m_botones->setExclusive(true);
    int indice = 0;
    for (const QString &tema : temas()) {
        auto *boton = new QPushButton(tema, this);
        boton->setCheckable(true);
        boton->setMinimumWidth(220);
        boton->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 6px 10px; }"
                                            "QPushButton:checked { background: #1f5f8b; color: white; }"));
        // The id is the table index, e.g. the third button gets id 2 and a click on it shows
        // kTemas[2].
        m_botones->addButton(boton, indice++);
        botonesTemas->addWidget(boton);
    }
    botonesTemas->addStretch();
    // idClicked delivers the clicked button's id, which mostrarTema takes as the table index.
    connect(m_botones, &QButtonGroup::idClicked, this, &TFAyuda::mostrarTema);

    m_titulo = new QLabel(this);
    // Plain text, so the title is never read as markup.
    m_titulo->setTextFormat(Qt::PlainText);
    EstiloTenvora::titulo(m_titulo, 5);
    m_titulo->setStyleSheet(QStringLiteral("color: #1f5f8b;"));
    m_texto = new QPlainTextEdit(this);
    m_texto->setReadOnly(true);
    m_texto->setFrameShape(QFrame::NoFrame);

    auto *contenido = new QVBoxLayout;
    contenido->addWidget(m_titulo);
    contenido->addWidget(m_texto, 1);

    auto *cuerpo = new QHBoxLayout;
    cuerpo->addLayout(botonesTemas);
    cuerpo->addSpacing(12);
    cuerpo->addLayout(contenido, 1);

    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(18, 16, 18, 12);
    principal->addLayout(cuerpo, 1);
    principal->addWidget(botones);

    // Checks the first button and fills title and text before the dialog is first shown.
    mostrarTema(0);
}

void TFAyuda::mostrarTema(int indice)
{
    // Out-of-range indices change nothing: with ten topics, both -1 and 10 return early and the
    // current topic stays.
    if (indice < 0 || indice >= static_cast<int>(std::size(kTemas)))
        return;
    // setChecked does not emit idClicked, so marking the button here does not call mostrarTema
    // again; it keeps the highlight right when the index comes from a caller instead of a click.
    if (QAbstractButton *boton = m_botones->button(indice))
        boton->setChecked(true);
    m_titulo->setText(QString::fromUtf8(kTemas[indice].titulo));
    m_texto->setPlainText(QString::fromUtf8(kTemas[indice].texto));
}

// The plain text now in the read-only box, which is the text of the last topic shown.
QString TFAyuda::textoMostrado() const
{
    return m_texto->toPlainText();
}

}  // namespace tenvora
