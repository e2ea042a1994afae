/*
 * Contact actions for a contract: opening a WhatsApp chat, and starting e-mails to its tenant or
 * owner. LlenarMenuEmailsContrato builds one menu action per matching template plus "Otro...".
 * Each action calls EnviarEmailContrato, which loads the contract's data, fills the template and
 * opens the composer.
 */
#include "messaging/ui/contactoventanas.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "messaging/contactorapido.h"
#include "messaging/variablesemail.h"
#include "messaging/ui/tfenvioemail.h"

#include <QMenu>

namespace tenvora {

void AbrirWhatsApp(const QString &telefono, Avisador &avisador, const AbrirUrl &abrir)
{
    const QString numero = normalizarTelefonoWhatsApp(telefono);
    // An unusable number only shows the format message; abrir is not called, and its result is
    // never checked.
    if (!EsTelefonoWhatsAppValido(numero)) {
        avisador.advertir(kFormatoTelefonoWhatsApp);
        return;
    }
    abrir(DireccionWhatsApp(numero));
}

void EnviarEmailContrato(TDModule1 &modulo, qint64 idcontrato, bool paraInquilino, const TEmail *plantilla,
                         QWidget *padre, const OpcionesVentanasEmail &opciones, const QStringList &adjuntos)
{
    const DatosEmailContrato datos = DatosEmailContrato::cargar(modulo.db(), idcontrato);
    ModeloEnvioEmail modelo;
    modelo.para = paraInquilino ? datos.emailInquilino : datos.emailPropietario;
    // Without the party's address the composer is not opened. The warning goes through the given
    // avisador, or through boxes over padre.
    if (modelo.para.isEmpty()) {
        AvisadorVentanas propio(padre);
        Avisador &avisador = opciones.avisador ? *opciones.avisador : propio;
        avisador.advertir(paraInquilino ? QStringLiteral("No esta cargado el email del inquilino.")
                                        : QStringLiteral("No esta cargado el email del propietario."));
        return;
    }
    if (plantilla) {
        modelo.asunto = plantilla->asunto;
        modelo.cuerpo = ReemplazarVariablesEmailContrato(plantilla->texto, datos);
    }
    modelo.idcontrato = idcontrato;
    modelo.adjuntos = adjuntos;
    TFEnvioEmail::abrir(modulo, modelo, padre, opciones);
}

void LlenarMenuEmailsContrato(QMenu *menu, bool paraInquilino, TDModule1 &modulo, qint64 idcontrato, QWidget *padre,
                              const OpcionesVentanasEmail &opciones)
{
    AvisadorVentanas propio(padre);
    Avisador &avisador = opciones.avisador ? *opciones.avisador : propio;
    menu->clear();
    const auto entrada = [&](const QString &titulo, const std::optional<TEmail> &plantilla) {
        // The '&' is doubled so Qt shows it instead of taking it as a shortcut marker: "Pérez &
        // Hijos" stays as written.
        QAction *a = menu->addAction(QString(titulo).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // The template and options are copied into the slot because it runs after this function
        // returns. modulo is held by reference and must outlive the menu; padre as context drops
        // the connection when padre is destroyed.
        QObject::connect(a, &QAction::triggered, padre, [&modulo, idcontrato, paraInquilino, plantilla, padre, opciones] {
            AvisadorVentanas propioAccion(padre);
            EjecutarGuardado(opciones.avisador ? *opciones.avisador : propioAccion, [&] {
                EnviarEmailContrato(modulo, idcontrato, paraInquilino, plantilla ? &*plantilla : nullptr, padre, opciones);
            });
        });
    };
    EjecutarGuardado(avisador, [&] {
        for (const TEmail &e : EmailsDeAmbito(modulo.db(), kAmbitoContrato))
            if (paraInquilino ? e.paraInquilino() : e.paraPropietario())
                entrada(e.asunto, e);
    });
    // Added after the guarded listing and outside it.
    entrada(QStringLiteral("Otro..."), std::nullopt);
}

}  // namespace tenvora
