/*
 * Checks the sales VAT book export byte by byte: generarLibroIvaVentas turns a list of vouchers
 * into fixed-width sales and aliquot records, counts the records written and collects a message
 * for each voucher it cannot write.
 */
#include "invoicing/libroiva.h"

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

// Builds an approved voucher with fixed dates, point of sale 3, number 15 and an 11-digit client
// document; the amounts come from llenarImportesFacturaAB applied to the given total.
TComprobanteE comprobante(int tipo, const char *nombre, const char *total)
{
    TComprobanteE c;
    c.tipo = tipo;
    c.puntoDeVenta = 3;
    c.numero = 15;
    c.fechaEmision = QStringLiteral("20261214");
    c.fechaVencimiento = QStringLiteral("20261220");
    c.clienteTipoDocumento = 80;
    c.clienteNroDocumento = QStringLiteral("20111111112");
    c.clienteNombre = QString::fromUtf8(nombre);
    c.llenarImportesFacturaAB(false, *Monto::desdeTexto(QString::fromLatin1(total)));
    c.caeResultado = QStringLiteral("A");
    return c;
}

QByteArray ceros(int n)
{
    return QByteArray(n, '0');
}

// Of five vouchers only a and b are written: type 11, one with optional 17 and one whose point of
// sale has six digits stay out, and the last produces two identical messages.
TEST(LibroIvaVentas, RegistrosByteAByte)
{
    TComprobanteE a = comprobante(1, "Ana Pérez", "1000");
    TComprobanteE b = comprobante(6, "Inmobiliaria Con Un Nombre Larguísimo SRL", "0");
    b.numero = 16;
    TComprobanteE c = comprobante(11, "C queda afuera", "10");
    TComprobanteE rg4004 = comprobante(6, "4004 queda afuera", "10");
    rg4004.opcionales = {{QStringLiteral("17"), QStringLiteral("1")}};
    TComprobanteE largo = comprobante(6, "Punto de venta imposible", "10");
    largo.puntoDeVenta = 123456;

    const LibroIvaVentas libro = generarLibroIvaVentas({a, b, c, rg4004, largo});
    EXPECT_EQ(libro.registros, 2);
    EXPECT_EQ(libro.mensajes, QStringList{QStringLiteral("ptoventa_cbte debe tener 5 caracteres: Valor: 123456")} +
                                  QStringList{QStringLiteral("ptoventa_cbte debe tener 5 caracteres: Valor: 123456")});

    // Fields are fixed width: the client name is Latin-1 (é is one byte) padded with spaces to 30
    // bytes, 9 plus 21 here; amounts take 15 digits with two implied decimals, so 1000 is
    // 000000000100000; each record ends in CRLF, 268 bytes in all.
    const QByteArray ventaA = QByteArray("20261214") + "001" + "00003" + "00000000000000000015" +
                              "00000000000000000015" + "80" + "00000000020111111112" +
                              QByteArray("Ana P\xE9rez") + QByteArray(21, ' ') + "000000000100000" + ceros(15 * 7) +
                              "PES" + "0001000000" + "1" + "0" + ceros(15) + "20261220" + "\r\n";
    // The long name is cut to its first 30 characters, and a zero total leaves every amount field
    // as zeros.
    const QByteArray ventaB = QByteArray("20261214") + "006" + "00003" + "00000000000000000016" +
                              "00000000000000000016" + "80" + "00000000020111111112" +
                              QByteArray("Inmobiliaria Con Un Nombre Lar") + ceros(15) + ceros(15 * 7) + "PES" +
                              "0001000000" + "0" + "0" + ceros(15) + "20261220" + "\r\n";
    EXPECT_EQ(ventaA.size(), 268);
    EXPECT_EQ(libro.ventas, ventaA + ventaB);
    // Each aliquot record repeats type, point and number, then net 826.45 and VAT 173.55 for the
    // 1000 total; b still gets a record, with zero amounts.
    EXPECT_EQ(libro.alicuotas, QByteArray("001") + "00003" + "00000000000000000015" + "000000000082645" + "0005" +
                                   "000000000017355" + "\r\n" + "006" + "00003" + "00000000000000000016" + ceros(15) +
                                   "0005" + ceros(15) + "\r\n");
}

}  // namespace
