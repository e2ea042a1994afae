#pragma once

#include "messaging/email.h"
#include "messaging/ui/opcionesventanasemail.h"

#include <QString>
#include <QUrl>

#include <functional>

class QMenu;
class QWidget;

namespace tenvora {

class Avisador;
class TDModule1;

using AbrirUrl = std::function<bool(const QUrl &)>;

// "WhatsApp": the phone normalised and WhatsApp's chat opened, or the
// format message when it cannot be a mobile number.
void AbrirWhatsApp(const QString &telefono, Avisador &avisador, const AbrirUrl &abrir);

// The "Para Inquilino" / "Para Propietario" entries of a contract: one per
// contract template for that addressee, then "Otro...". Each opens the
// composer with the party's address, the template's subject and its text
// with the contract's variables filled in; the contract is kept for the log.
void LlenarMenuEmailsContrato(QMenu *menu, bool paraInquilino, TDModule1 &modulo, qint64 idcontrato, QWidget *padre,
                              const OpcionesVentanasEmail &opciones);
// The same for one template (null: "Otro..."), carrying files (a receipt's
// PDF) when the transport takes them.
void EnviarEmailContrato(TDModule1 &modulo, qint64 idcontrato, bool paraInquilino, const TEmail *plantilla,
                         QWidget *padre, const OpcionesVentanasEmail &opciones, const QStringList &adjuntos = {});

}  // namespace tenvora
