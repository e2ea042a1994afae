#pragma once

#include <QString>
#include <QStringList>

namespace tenvora {

// Every double quote doubled, for a text placed between double quotes in a
// CSV field or a similar literal. SQL never needs it: values are bound.
QString DuplicarComillas(const QString &texto);
// Drops one trailing comma.
QString QuitarComaFinal(const QString &texto);
// Appends to lista the pieces of texto between occurrences of separador,
// empty pieces and the last one included; nothing when lista is null or
// either text is empty.
void SepararTexto(const QString &separador, const QString &texto, QStringList *lista);
// The system's texts break lines with "\r\n" or a lone "\r"; shown on a
// screen or a terminal each becomes "\n".
QString NormalizarSaltos(const QString &texto);
// Removes \ / : * ? " < > | and turns blanks into underscores.
QString NombreArchivoValido(const QString &texto);
// "20123456789" -> "20-12345678-9"; any other length unchanged.
QString CUITConFormato(const QString &texto);
// At least 4 or 8 digits, zero-padded (point of sale, voucher number).
QString CerosIzquierda4(int n);
QString CerosIzquierda8(int n);
// One of the IVA conditions the system knows, without regard to case.
bool EsCondicionIVAValida(const QString &texto);
// A local part (atoms joined by full stops, or quoted text) and a domain of
// at least two labels that start with a letter and do not end with a hyphen.
bool EsEmailValido(const QString &texto);
// "Corrientes,1234,Capital Federal,Buenos Aires,Argentina": blanks and the
// usual abbreviations of the capital, the province and the country are
// filled in with the full names.
QString DireccionParaMapa(const QString &calle, const QString &numero, const QString &localidad,
                          const QString &provincia, const QString &pais);
// Position of the last entry equal to texto; -1 when none.
int IndiceEnCombo(const QString &texto, const QStringList &lista);

}  // namespace tenvora
