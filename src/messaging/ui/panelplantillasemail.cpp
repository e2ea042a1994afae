/*
 * Shows the e-mail templates of one scope (general, contract or system) in a list and lets the
 * user add, edit or delete them. The constructor builds the group box, the buttons and the list,
 * then fills it with recargar. nuevo and modificar open a TFEmail editor, borrar deletes after
 * asking, and all three reload from the database afterwards. Row i of the tree stands for
 * m_plantillas[i], and that is how modificar and borrar find the template behind the current item.
 */
#include "messaging/ui/panelplantillasemail.h"

#include "core/avisador.h"
#include "core/ui/accionguardada.h"
#include "messaging/ui/tfemail.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Caption and explanatory text for the group box of one scope.
struct TextosLista {
    const char *titulo;
    const char *descripcion;
};

TextosLista textosDe(const QString &ambito)
{
    if (ambito == kAmbitoGeneral)
        return {" Emails Generales ",
                "Los emails \"Generales\" se envian desde la pantalla principal\ndel programa. Menu - Utilidades\n"
                "Son de uso general y masivo, para avisos a propietario o inquilinos."};
    if (ambito == kAmbitoContrato)
        return {" Emails Desde Contrato ",
                "Los emails de \"Contrato\" se envian desde dentro de un\ncontrato especifico.\n"
                "Son de uso por particular, para avisos a propietario o inquilinos."};
    // Any scope other than general or contract gets the system texts.
    return {" Emails De Sistema ",
            "Los emails de \"Sistema\" no se pueden agregar ni borrar.\nÚnicamente modificar los textos para adaptar "
            "detalles, como puede\nser la firma del mensaje."};
}

}  // namespace

PanelPlantillasEmail::PanelPlantillasEmail(BaseDatos &db, const QString &ambito, Avisador &avisador,
                                           EjecutarDialogo ejecutar, QWidget *padre)
    : QWidget(padre), m_db(db), m_ambito(ambito), m_avisador(avisador), m_ejecutar(std::move(ejecutar))
{
    const TextosLista textos = textosDe(ambito);
    auto *grupo = new QGroupBox(QString::fromUtf8(textos.titulo), this);
    m_lista = new QTreeWidget(grupo);
    m_lista->setRootIsDecorated(false);
    // General templates have no recipient, so their list gets a single column; recargar still
    // passes para, but only the first column is shown.
    if (ambito == kAmbitoGeneral)
        m_lista->setHeaderLabels({QStringLiteral("Asunto / Descripcion")});
    else
        m_lista->setHeaderLabels({QStringLiteral("Asunto / Descripcion"), QStringLiteral("Para")});
    m_lista->setColumnWidth(0, 320);
    const bool sistema = ambito == kAmbitoSistema;
    auto *botones = new QHBoxLayout;
    for (const char *texto : {"Nuevo", "Modificar", "Borrar"}) {
        auto *b = new QPushButton(QString::fromUtf8(texto), grupo);
        botones->addWidget(b);
        // In the system scope only Modificar stays enabled, so system templates can be edited but
        // not added or deleted.
        b->setEnabled(!sistema || QLatin1String(texto) == QLatin1String("Modificar"));
    }
    botones->addStretch(1);
    // The buttons are looked up by their caption through boton, so these captions must match the
    // ones created in the loop above exactly.
    ConectarAccion(boton(QStringLiteral("Nuevo")), &QPushButton::clicked, this, m_avisador, &PanelPlantillasEmail::nuevo);
    ConectarAccion(boton(QStringLiteral("Modificar")), &QPushButton::clicked, this, m_avisador,
                   &PanelPlantillasEmail::modificar);
    ConectarAccion(boton(QStringLiteral("Borrar")), &QPushButton::clicked, this, m_avisador, &PanelPlantillasEmail::borrar);
    ConectarAccion(m_lista, &QTreeWidget::itemDoubleClicked, this, m_avisador, [this] { modificar(); });
    auto *lg = new QVBoxLayout(grupo);
    lg->addWidget(new QLabel(QString::fromUtf8(textos.descripcion), grupo));
    lg->addWidget(m_lista, 1);
    lg->addLayout(botones);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(grupo);
    recargar();
}

// Searches every QPushButton below this widget, including those inside the group box, and returns
// the first whose text matches, or nullptr when none does.
QPushButton *PanelPlantillasEmail::boton(const QString &texto) const
{
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

void PanelPlantillasEmail::recargar()
{
    // Rebuilds the tree from scratch so that its row order matches m_plantillas again after any
    // insert, update or delete.
    m_plantillas = EmailsDeAmbito(m_db, m_ambito);
    m_lista->clear();
    for (const TEmail &e : m_plantillas)
        new QTreeWidgetItem(m_lista, {e.asunto, e.para});
}

void PanelPlantillasEmail::nuevo()
{
    TEmail plantilla;
    plantilla.ambito = m_ambito;
    // A new contract or system template starts addressed to the tenant; general ones have no
    // recipient.
    plantilla.para = m_ambito == kAmbitoGeneral ? QString() : QStringLiteral("Inquilino");
    TFEmail editor(m_db, plantilla, this);
    ejecutarDialogo(m_ejecutar, editor);
    // The list is reloaded whether the editor was accepted or cancelled.
    recargar();
}

void PanelPlantillasEmail::modificar()
{
    // With no current item the row is -1 and nothing opens.
    const int fila = m_lista->indexOfTopLevelItem(m_lista->currentItem());
    if (fila < 0)
        return;
    TFEmail editor(m_db, m_plantillas.at(static_cast<size_t>(fila)), this);
    ejecutarDialogo(m_ejecutar, editor);
    recargar();
}

void PanelPlantillasEmail::borrar()
{
    const int fila = m_lista->indexOfTopLevelItem(m_lista->currentItem());
    // The system check repeats the disabled button, since borrar is public and can be called
    // directly.
    if (fila < 0 || m_ambito == kAmbitoSistema)
        return;
    if (!m_avisador.preguntar(QStringLiteral("¿Realmente desea borrar el email?")))
        return;
    BorrarEmail(m_db, m_plantillas.at(static_cast<size_t>(fila)).id);
    recargar();
}

}  // namespace tenvora
