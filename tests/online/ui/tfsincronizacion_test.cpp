/*
 * Checks the synchronization window against the test portal's server, watching the window while a
 * run is in progress. The correr helper hooks the log's textChanged signal and takes a snapshot on
 * every non-empty change. Each snapshot records the newest log line, whether both buttons are
 * enabled, and whether the window is still shown after a close request (reject). The first case
 * runs a successful synchronization and checks the log, buttons, date label and version flag
 * afterwards. The second feeds two failures, an untrusted certificate and an unknown client code,
 * and checks where each message ends up.
 */
#include "online/ui/tfsincronizacion.h"

#include "support/avisadorgrabador.h"
#include "online/portalprueba.h"

#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

namespace tenvora {
namespace {

class TFSincronizacionTest : public prueba::PortalPrueba {
protected:
    // The buttons' state and whether the window could be closed, each time the log grows.
    struct Instante {
        QString linea;
        bool sincronizar;
        bool cerrar;
        bool visible;
    };
    // Returns the snapshots only after the click, so the whole synchronization must run inside
    // BSincronizar->click() for any of them to be caught.
    std::vector<Instante> correr(TFSincronizacion &ventana)
    {
        std::vector<Instante> instantes;
        // The lambda captures instantes and ventana by reference; both outlive every signal that
        // fires before correr returns.
        QObject::connect(ventana.Memo1, &QPlainTextEdit::textChanged, &ventana, [&] {
            // Clearing the log also fires textChanged; empty documents are skipped so that only
            // real log lines produce snapshots.
            if (ventana.Memo1->document()->isEmpty())
                return;
            // A close request is made mid-run on purpose; if the window honoured it, visible would
            // be false in the snapshot.
            ventana.reject();
            instantes.push_back({ventana.Memo1->document()->lastBlock().text(), ventana.BSincronizar->isEnabled(),
                                 ventana.BCerrar->isEnabled(), ventana.isVisible()});
        });
        ventana.show();
        ventana.BSincronizar->click();
        return instantes;
    }

    prueba::AvisadorGrabador avisador;
};

TEST_F(TFSincronizacionTest, UnaCorridaMuestraSuRegistroConLosBotonesApagados)
{
    o.contrato({.inmueble = o.inmueble({.calle = QStringLiteral("Belgrano")})}, 0);
    // An enabled row in versiones is present for this run, and nuevaversion is expected to be true
    // afterwards.
    servidor().sql(QStringLiteral("INSERT INTO versiones (version, habilitado) VALUES ('1.0.0.10', 1)"));
    TFSincronizacion ventana(modulo, parametros(), avisador);
    EXPECT_EQ(ventana.windowTitle(), "Sincronización");
    // The label starts empty and only gets a date after a successful run (see the check against
    // today's date below).
    EXPECT_EQ(ventana.LabelUltimaSincronizacion->text(), "");

    const std::vector<Instante> instantes = correr(ventana);

    ASSERT_FALSE(instantes.empty());
    for (const Instante &i : instantes)
        EXPECT_FALSE(i.sincronizar || i.cerrar || !i.visible) << i.linea.toStdString();
    EXPECT_TRUE(ventana.Memo1->toPlainText().startsWith("Iniciando el proceso.\nPor favor espere...\n"));
    EXPECT_TRUE(ventana.Memo1->toPlainText().contains("Registros Contratos 1\nRegistros Inmuebles 1\n"));
    // The success text ends with trailing spaces after each sentence, so the exact endsWith string
    // matters.
    EXPECT_TRUE(ventana.Memo1->toPlainText().endsWith("Sincronización válida. \nProceso finalizado. "));
    EXPECT_TRUE(ventana.BSincronizar->isEnabled() && ventana.BCerrar->isEnabled());
    EXPECT_EQ(ventana.LabelUltimaSincronizacion->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_TRUE(ventana.nuevaversion);
    EXPECT_TRUE(avisador.avisos.empty());
    ventana.BCerrar->click();
    EXPECT_FALSE(ventana.isVisible());
}

TEST_F(TFSincronizacionTest, LosErroresSeMuestranYLosBotonesVuelven)
{
    Sincronizacion::Parametros noConfiable = parametros();
    // A CA that does not sign the server's certificate makes the connection fail before anything
    // is logged, so correr sees no snapshots.
    noConfiable.ajustes.archivoCA = prueba::CertificadosPrueba::comunes().otraCA();
    TFSincronizacion sinConexion(modulo, noConfiable, avisador);
    EXPECT_TRUE(correr(sinConexion).empty());
    EXPECT_EQ(avisador.textos(), QStringList{Sincronizacion::kErrorConexion});

    // The recorded messages are cleared so that the second window's single message is compared
    // alone.
    avisador.avisos.clear();
    Sincronizacion::Parametros sinCuenta = parametros();
    sinCuenta.ajustes.codigoCliente = QStringLiteral("NO-EXISTE");
    TFSincronizacion ventana(modulo, sinCuenta, avisador);
    correr(ventana);
    const QString mensaje = QStringLiteral("El servidor no tiene una cuenta con el código de esta oficina. No se sincronizó nada.");
    EXPECT_EQ(avisador.textos(), QStringList{mensaje});
    // Unlike the successful run, the log has no "Por favor espere..." line: the account error
    // follows the first line directly.
    EXPECT_EQ(ventana.Memo1->toPlainText(), "Iniciando el proceso.\n" + mensaje);
    EXPECT_TRUE(ventana.BSincronizar->isEnabled() && ventana.BCerrar->isEnabled());
    EXPECT_FALSE(ventana.nuevaversion);
}

}  // namespace
}  // namespace tenvora
