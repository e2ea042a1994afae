#pragma once

#include <QString>

#include <vector>

namespace tenvora {

class BaseDatos;

// An e-mail template of table emails. ambito is "contrato", "general" or
// "sistema"; para names the addressee of contract and system templates
// ("Inquilino", "Propietario"; compared without regard to case) and is empty
// for general ones. idemailssistema is the fixed number of a system
// template (1 payment reminder, 2 overdue payment) and 0 for the others.
struct TEmail {
    qint64 id = 0;
    int idemailssistema = 0;
    QString ambito;
    QString para;
    QString asunto;
    QString texto;

    bool esGeneral() const { return ambito.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0; }
    bool esSistema() const { return ambito.compare(QLatin1String("sistema"), Qt::CaseInsensitive) == 0; }
    bool paraInquilino() const { return para.compare(QLatin1String("inquilino"), Qt::CaseInsensitive) == 0; }
    bool paraPropietario() const { return para.compare(QLatin1String("propietario"), Qt::CaseInsensitive) == 0; }
};

inline const QString kAmbitoContrato = QStringLiteral("contrato");
inline const QString kAmbitoGeneral = QStringLiteral("general");
inline const QString kAmbitoSistema = QStringLiteral("sistema");

enum class EmailSistema { RecordatorioPago = 1, PagoVencido = 2 };

// The template whose id is that value; an empty template when there is none.
TEmail ObtenerEmailPorId(BaseDatos &db, qint64 id);
TEmail ObtenerEmailPorIdEmailSistema(BaseDatos &db, EmailSistema sistema);
// The templates of one ambito (compared without regard to case), in id order.
std::vector<TEmail> EmailsDeAmbito(BaseDatos &db, const QString &ambito);

// "Aceptar" of the template editor: inserts the template when its id is 0
// (and sets it), else updates its subject, text and addressee.
void GuardarEmail(BaseDatos &db, TEmail &email);
void BorrarEmail(BaseDatos &db, qint64 id);

}  // namespace tenvora
