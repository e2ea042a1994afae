/*
 * Spells amounts in capital Spanish words for receipts. numeroEnLetras checks the range, takes the
 * absolute value rounded to cents, hands the whole part to palabrasEntero and appends the cents as
 * a fraction. palabrasEntero walks a zero-padded twelve-digit form of the number from left to
 * right, choosing words by each digit's place in its group of three and adding MIL, MILLON or
 * MILLONES when a group closes.
 */
#include "documents/numeroenletras.h"

#include <array>

namespace tenvora {

namespace {

const std::array<const char *, 9> kCentenas{"CIEN ",       "DOSCIENTOS ", "TRESCIENTOS ", "CUATROCIENTOS ", "QUINIENTOS ",
                                            "SEISCIENTOS ", "SETECIENTOS ", "OCHOCIENTOS ", "NOVECIENTOS "};
const std::array<const char *, 9> kDecenas{"DIEZ ",    "VEINTE ",  "TREINTA ", "CUARENTA ", "CINCUENTA ",
                                           "SESENTA ", "SETENTA ", "OCHENTA ", "NOVENTA "};
const std::array<const char *, 9> kDiezYPico{"ONCE ",      "DOCE ",       "TRECE ",     "CATORCE ",  "QUINCE ",
                                             "DIECISEIS ", "DIECISIETE ", "DIECIOCHO ", "DIECINUEVE "};
const std::array<const char *, 9> kUnidades{"UNO ", "DOS ",  "TRES ", "CUATRO ", "CINCO ",
                                            "SEIS ", "SIETE ", "OCHO ", "NUEVE "};

Monto absolutoEnCentavos(Monto monto)
{
    // Negated before rounding, so an amount and its opposite round alike and spell the same words.
    return (monto < Monto() ? -monto : monto).redondeado(2);
}

// The whole part written as twelve digits: positions 1-3 thousands of
// millions, 4-6 millions, 7-9 thousands, 10-12 units. Positions below are
// 1-based as in that reading.
QString palabrasEntero(qint64 entero)
{
    const QString digitos = QString::number(entero).rightJustified(12, QLatin1Char('0'));
    auto digito = [&digitos](int posicion) { return digitos.at(posicion - 1).digitValue(); };

    QString palabras;
    // Leading zeros are skipped until the first nonzero digit; later zeros add nothing by
    // themselves, so CERO only comes when every digit is zero.
    bool visto = false;
    for (int p = 1; p <= 12; ++p) {
        const int d = digito(p);
        visto = visto || d != 0;
        if (!visto)
            continue;
        switch ((p - 1) % 3) {
        case 0:  // hundreds
            // CIENTO only when tens or units follow: 150 gives "CIENTO CINCUENTA", 100 gives
            // "CIEN".
            if (d == 1 && digitos.mid(p, 2) != QLatin1String("00"))
                palabras += QLatin1String("CIENTO ");
            else if (d > 0)
                palabras += QLatin1String(kCentenas[d - 1]);
            break;
        case 1: {  // tens, with the unit after them
            const int u = digito(p + 1);
            if (d == 0)
                break;
            // Tens and units combine here: 15 takes "QUINCE" from the teens table, 21 writes
            // "VEINTI" for the unit to follow, 35 writes "TREINTA Y" before the unit; the unit
            // step below skips its digit after a 1 in the tens.
            if (u == 0)
                palabras += QLatin1String(kDecenas[d - 1]);
            else if (d == 1)
                palabras += QLatin1String(kDiezYPico[u - 1]);
            else if (d == 2)
                palabras += QLatin1String("VEINTI");
            else
                palabras += QLatin1String(kDecenas[d - 1]) + QLatin1String("Y ");
            break;
        }
        default: {  // units, closing a group of three
            const QString grupo = digitos.mid(p - 3, 3);
            const bool antesDeMil = p == 3 || p == 9;
            const bool milSolo = antesDeMil && grupo == QLatin1String("001");  // one thousand is MIL, not UN MIL
            // Trace of 1250, digits 000000001250: at position 9 the group "001" is milSolo, so
            // only "MIL " is written; then come "DOSCIENTOS ", "CINCUENTA " and a silent zero
            // unit, giving "MIL DOSCIENTOS CINCUENTA ".
            if (d != 0 && digito(p - 1) != 1 && !milSolo) {
                if (d == 1 && (p == 3 || p == 6))
                    palabras += QLatin1String("UN ");
                else
                    palabras += QLatin1String(kUnidades[d - 1]);
            }
            if (antesDeMil && grupo != QLatin1String("000"))
                palabras += QLatin1String("MIL ");
            // Written whenever a nonzero digit was seen by position 6, even if positions 4-6 are
            // zero, so 1000000000 reads "MIL MILLONES"; MILLON only when the first six digits are
            // 000001, as in 1000000, "UN MILLON".
            if (p == 6)
                palabras += digitos.left(6) == QLatin1String("000001") ? QLatin1String("MILLON ")
                                                                        : QLatin1String("MILLONES ");
            break;
        }
        }
    }
    return palabras.isEmpty() ? QStringLiteral("CERO ") : palabras;
}

}  // namespace

bool MontoEnLetrasValido(Monto monto)
{
    return absolutoEnCentavos(monto) <= Monto::kMaximo;
}

QString numeroEnLetras(Monto monto)
{
    if (!MontoEnLetrasValido(monto))
        return QStringLiteral("ERROR EN ARGUMENTOS");
    // The rounded amount becomes whole cents: 1250.50 gives 125050, split below into 1250 and 50.
    const qint64 centavos = absolutoEnCentavos(monto).diezmilesimos() / (Monto::kEscala / 100);
    QString texto = palabrasEntero(centavos / 100).trimmed();
    // Zero cents add nothing, so 1250.00 reads just "MIL DOSCIENTOS CINCUENTA".
    if (const qint64 c = centavos % 100; c >= 1)
        texto += QStringLiteral(" CON %1/100").arg(c);
    return texto;
}

}  // namespace tenvora
