/*
 * Tests for the configuration dialog, run with today's date fixed at 2025-06-02 and cleared again
 * in the destructor. abrir() always installs the fixture's avisador and a dialog runner that
 * records titles in `dialogos` and rejects. The dialog writes through `config`, while `archivo`
 * reads the same tenvora.ini back. The tests cover the page tree, which fields need acceptance
 * before they are written, field validation, pages supplied through the options, and the logo that
 * is written at once.
 */
#include "shell/ui/tfconfiguracion.h"

#include "core/archivoini.h"
#include "core/reloj.h"
#include "shell/oficinashell.h"
#include "support/datos/datosprueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::DatosEn;
using tenvora::prueba::OficinaShell;

namespace {

// Every entry of the tree as "Parent/Child", in order.
QStringList entradas(QTreeWidget *arbol)
{
    QStringList caminos;
    std::function<void(QTreeWidgetItem *, const QString &)> recorrer = [&](QTreeWidgetItem *item, const QString &padre) {
        // A child's path uses its parent's own text, not the parent's full path. So a third-level
        // entry shows up as "Recibo T1 - Provisorio/Configuración".
        const QString camino = padre.isEmpty() ? item->text(0) : padre + "/" + item->text(0);
        caminos << camino;
        for (int i = 0; i < item->childCount(); ++i)
            recorrer(item->child(i), item->text(0));
    };
    for (int i = 0; i < arbol->topLevelItemCount(); ++i)
        recorrer(arbol->topLevelItem(i), {});
    return caminos;
}

class TFConfiguracionTest : public ::testing::Test {
protected:
    TFConfiguracionTest() { Reloj::fijarHoy(QDate(2025, 6, 2)); }
    ~TFConfiguracionTest() override { Reloj::fijarHoy(QDate()); }

    std::unique_ptr<TFConfiguracion> abrir(TFConfiguracion::Opciones opciones = {})
    {
        opciones.avisador = &o.avisador;
        opciones.ejecutar = [this](QDialog &d) {
            dialogos << d.windowTitle();
            return int(QDialog::Rejected);
        };
        // Any avisador or ejecutar passed in by the test is replaced. Only the other options, such
        // as elegirColor or paginas, come through.
        return std::make_unique<TFConfiguracion>(o.modulo, config, rutas, nullptr, std::move(opciones));
    }
    QString ini(const char *seccion, const char *clave)
    {
        return archivo.leerTexto(QString::fromLatin1(seccion), QString::fromLatin1(clave));
    }

    OficinaShell o;
    // Used to read the actions recorded in the database, which stay empty until a dialog is
    // accepted.
    DatosEn datos{o.db()};
    ConfiguracionLocal config{o.ruta(QStringLiteral("tenvora.ini"))};
    ArchivoIni archivo{o.ruta(QStringLiteral("tenvora.ini"))};
    RutasOficina rutas{o.carpeta()};
    QStringList dialogos;
};

TEST_F(TFConfiguracionTest, ArbolYCadaPagina)
{
    auto ventana = abrir();
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Configuración"));
    EXPECT_EQ(entradas(ventana->arbol()),
              (QStringList{"General", "General/Datos Generales", "General/Alarmas", "General/Detalles de contratos",
                           "General/Campos Personalizados", "Listado Contratos", "Listado Contratos/Colores",
                           "Impuestos / Servicios", "Impuestos / Servicios/Nombres", "Impuestos / Servicios/Colores",
                           "Impresiones", "Impresiones/General", "Impresiones/Logo Empresa y Firma Digital",
                           "Impresiones/Membrete", "Impresiones/Recibo T1 - Provisorio",
                           "Recibo T1 - Provisorio/Configuración", "Recibo T1 - Provisorio/Para Inquilino",
                           "Recibo T1 - Provisorio/Para Propietario",
                           "Recibo T1 - Provisorio/Para Propietario - Honorarios",
                           "Recibo T1 - Provisorio/Membrete Inquilino", "Recibo T1 - Provisorio/Membrete Propietario",
                           "Impresiones/Recibo T2 - Preimpreso", "Recibo T2 - Preimpreso/Configuración",
                           "Recibo T2 - Preimpreso/Para Inquilino", "Recibo T2 - Preimpreso/Para Propietario - Honorarios",
                           "Impresiones/Recibo T3 - Electrónico", "Recibo T3 - Electrónico/Para Inquilino",
                           "Recibo T3 - Electrónico/Para Inquilino - Especial",
                           "Recibo T3 - Electrónico/Para Propietario - Honorarios", "Backup", "Backup/Configuración", "Backup/Servicios Online",
                           "Emails", "Emails/General", "Emails/Emails Generales", "Emails/Emails de Contrato",
                           "Emails/Emails de Sistema", "Comprobantes Electrónicos"}));
    // A parent shows its first child's page; every entry shows a page.
    EXPECT_EQ(ventana->paginas()->currentWidget(), ventana->pagina("General/Datos Generales"));
    // Selects every tree item in turn. Each selection must show a page, and grab() renders that
    // page.
    QTreeWidgetItemIterator it(ventana->arbol());
    QSet<QWidget *> vistas;
    for (; *it; ++it) {
        ventana->arbol()->setCurrentItem(*it);
        ASSERT_NE(ventana->paginas()->currentWidget(), nullptr) << (*it)->text(0).toStdString();
        vistas << ventana->paginas()->currentWidget();
        ventana->paginas()->currentWidget()->grab();
    }
    // The number of distinct pages reached equals the stack's page count, so no page is
    // unreachable.
    EXPECT_EQ(vistas.size(), ventana->paginas()->count());
    EXPECT_FALSE(ventana->pagina("Comprobantes Electrónicos")->findChildren<QLabel *>().isEmpty());
    EXPECT_TRUE(o.avisador.avisos.empty());
}

TEST_F(TFConfiguracionTest, CerrarNoEscribeYAceptarSi)
{
    TFConfiguracion::Opciones opciones;
    // The color picker is replaced and always returns red 0x10, green 0x20, blue 0x30.
    opciones.elegirColor = [](const QColor &) { return std::optional<QColor>(QColor(0x10, 0x20, 0x30)); };
    {
        auto ventana = abrir(opciones);
        qobject_cast<QPushButton *>(ventana->campo("Misc/ColorResaltado"))->click();
        qobject_cast<QLineEdit *>(ventana->campo("Misc/NombreEmpresa"))->setText("No se guarda");
        // Rejecting after the changes writes nothing to the ini file and records no action.
        ventana->reject();
    }
    EXPECT_EQ(ini("Misc", "ColorResaltado"), QString());
    EXPECT_TRUE(datos.acciones().isEmpty());

    auto ventana = abrir(opciones);
    qobject_cast<QPushButton *>(ventana->campo("Misc/ColorResaltado"))->click();
    qobject_cast<QLineEdit *>(ventana->campo("Misc/NombreEmpresa"))->setText("Inmobiliaria Sur");
    EXPECT_TRUE(ventana->aceptar());
    EXPECT_EQ(ventana->result(), QDialog::Accepted);
    // The color is stored as one integer with red in the low byte: 0x30<<16 | 0x20<<8 | 0x10 =
    // 0x302010.
    EXPECT_EQ(ini("Misc", "ColorResaltado"), QString::number(0x302010));
    EXPECT_EQ(ini("Misc", "NombreEmpresa"), "Inmobiliaria Sur");
    EXPECT_EQ(datos.acciones(), QStringList{"Cambios en Configuración"});

    // "Colores por defecto" puts red back.
    auto otra = abrir(opciones);
    otra->coloresPorDefecto();
    EXPECT_TRUE(otra->aceptar());
    // 255 is red alone in the low byte, by the same encoding.
    EXPECT_EQ(ini("Misc", "ColorResaltado"), "255");
}

TEST_F(TFConfiguracionTest, ImpuestosTiposDeReciboYBackup)
{
    archivo.escribirTexto("Misc", "AlertaBackup", "8");
    auto ventana = abrir();
    QWidget *impuesto3 = ventana->campo("configuracion/impuesto3");
    EXPECT_EQ(qobject_cast<QLineEdit *>(impuesto3)->text(), "Luz");
    EXPECT_FALSE(impuesto3->isEnabled());
    // Unlocking asks for confirmation. The first answer, no, keeps the tax names disabled, and the
    // second, yes, enables them.
    o.avisador.respuestas = {false, true};
    ventana->desbloquearImpuestos();
    EXPECT_FALSE(impuesto3->isEnabled());
    ventana->desbloquearImpuestos();
    EXPECT_TRUE(impuesto3->isEnabled());

    // The forced online backup of a new office: one day, both boxes, locked.
    auto *online = qobject_cast<QComboBox *>(ventana->campo("Misc/AlertaBackupOnline"));
    EXPECT_EQ(online->currentText(), "1  día");
    EXPECT_FALSE(online->isEnabled());
    EXPECT_FALSE(ventana->campo("Misc/AutoBackupOnline")->isEnabled());
    // An interval the list does not offer is shown and kept.
    EXPECT_EQ(qobject_cast<QComboBox *>(ventana->campo("Misc/AlertaBackup"))->currentData().toString(), "8");

    auto *propietario = qobject_cast<QComboBox *>(ventana->campo("Misc/TipoReciboPropietario"));
    EXPECT_TRUE(ventana->avisoTiposRecibo()->isHidden());
    // Index 2 shows the warning about receipt types, and index 0 hides it again.
    propietario->setCurrentIndex(2);
    EXPECT_FALSE(ventana->avisoTiposRecibo()->isHidden());
    propietario->setCurrentIndex(0);
    EXPECT_TRUE(ventana->avisoTiposRecibo()->isHidden());
    propietario->setCurrentIndex(3);

    EXPECT_TRUE(ventana->aceptar());
    EXPECT_EQ(ini("Misc", "AlertaBackup"), "8");
    // Index 3 is stored as "4", so the stored type is the combo index plus one.
    EXPECT_EQ(ini("Misc", "TipoReciboPropietario"), "4");
    EXPECT_EQ(o.db().valor("SELECT impuesto3 FROM configuracion").toString(), "Luz");
    EXPECT_EQ(o.avisador.textos().last(), ModeloConfiguracion::kTiposReciboCambiados);
}

TEST_F(TFConfiguracionTest, PosicionNoEnteraYVistasPrevias)
{
    auto ventana = abrir();
    // "3,5" is not an integer position, so the preview refuses to open and the message quotes the
    // value.
    qobject_cast<QLineEdit *>(ventana->campo("Recibo-C/Izquierda"))->setText("3,5");
    QWidget *pagina = ventana->pagina("Recibo T2 - Preimpreso/Para Inquilino");
    QPushButton *ver = nullptr;
    for (QPushButton *b : pagina->findChildren<QPushButton *>())
        if (b->text() == "Ver esta configuración")
            ver = b;
    ASSERT_NE(ver, nullptr);
    ver->click();
    EXPECT_TRUE(dialogos.isEmpty());
    ASSERT_EQ(o.avisador.textos().size(), 1);
    EXPECT_TRUE(o.avisador.textos().first().contains("3,5"));
    // Accepting also fails on that value, and nothing is written for the field.
    EXPECT_FALSE(ventana->aceptar());
    EXPECT_EQ(ini("Recibo-C", "Izquierda"), QString());

    qobject_cast<QLineEdit *>(ventana->campo("Recibo-C/Izquierda"))->setText("40");
    ver->click();
    for (QPushButton *b : ventana->pagina("Recibo T1 - Provisorio/Membrete Inquilino")->findChildren<QPushButton *>())
        if (b->text() == "Ver Membrete en Recibo")
            b->click();
    // With a valid value, both previews open dialogs, which the fixture records and rejects.
    EXPECT_EQ(dialogos.size(), 2);
}

TEST_F(TFConfiguracionTest, PaginasDeOtrosYLogo)
{
    TFConfiguracion::Opciones opciones;
    bool aceptada = false;
    // Supplies the Emails/General page from outside. Its accept callback must run only when the
    // dialog is accepted.
    opciones.paginas[PaginaExterna::EmailsGeneral] = [&](QWidget *padre) {
        auto *etiqueta = new QLabel(QStringLiteral("Remitente"), padre);
        etiqueta->setObjectName("paginaRemitente");
        return PaginaConfiguracion{etiqueta, [&] { aceptada = true; }};
    };
    const QString jpg = o.ruta("logo.jpg");
    QImage imagen(40, 20, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    ASSERT_TRUE(imagen.save(jpg, "JPG"));
    opciones.elegirImagen = [&](const QString &) { return jpg; };
    auto ventana = abrir(opciones);
    EXPECT_NE(ventana->pagina("Emails/General")->findChild<QLabel *>("paginaRemitente"), nullptr);

    for (QPushButton *b : ventana->pagina("Impresiones/Logo Empresa y Firma Digital")->findChildren<QPushButton *>())
        if (b->text() == "Cambiar Logo")
            b->click();
    // At once, and as a bitmap, whatever happens to the dialog.
    const QImage logo(rutas.path_logo, "BMP");
    EXPECT_EQ(logo.size(), QSize(40, 20));
    ventana->reject();
    // Rejecting skips the external page's callback. Accepting a new dialog built with the same
    // options runs it.
    EXPECT_FALSE(aceptada);
    auto otra = abrir(opciones);
    EXPECT_TRUE(otra->aceptar());
    EXPECT_TRUE(aceptada);
}

}  // namespace
