/*
 * Test fixture for the contract editor tests, built on the people fixture. SetUp writes the
 * owners, the property, the tenants and the guarantors, and keeps their ids in the fields. The
 * helpers then use those ids: contexto makes an editor context, nuevoCompleto fills a new editor
 * ready to save, and contratoGuardado writes a contract row straight to storage. The helpers need
 * SetUp to have run first.
 */
#pragma once

#include "personasprueba.h"
#include "records/editorcontrato.h"

#include <memory>

namespace tenvora::prueba {

// An office with what a contract needs: an owner registered as "Responsable
// Inscripto", a property of hers, two tenants and two guarantors.
class OficinaContratos : public OficinaPersonas {
protected:
    void SetUp() override
    {
        // Base setup runs first, because the rows below are created through its helpers.
        OficinaPersonas::SetUp();
        propietaria =
            persona({.tipo = 1, .apellido = "Fernández", .nombre = "Marta", .condicionIva = "Responsable Inscripto"});
        propietario2 = persona({.tipo = 1, .apellido = "Ruiz", .nombre = "Jorge"});
        // The property takes both owner ids, so those two persons must already exist.
        casa = inmueble({.propietario = propietaria,
                         .calle = "Gurruchaga",
                         .numero = "1534",
                         .piso = "3",
                         .depto = "B",
                         .propietario2 = propietario2});
        inquilino = persona({.tipo = 2, .apellido = "Giménez", .nombre = "Lucas"});
        inquilina = persona({.tipo = 2, .apellido = "Sosa", .nombre = "Valeria"});
        garante = persona({.tipo = 3, .apellido = "Giménez", .nombre = "Ricardo"});
        garante2 = persona({.tipo = 3, .apellido = "López", .nombre = "Ana María"});
    }

    // Both flags are off by default, and the tax names always come from the database.
    ContextoEditorContrato contexto(bool icl = false, bool indexacion = false)
    {
        ContextoEditorContrato c;
        c.usaIclAutomatico = icl;
        c.usaIndexacion = indexacion;
        c.impuestos = CompletarNombresImpuestos(db());
        return c;
    }

    // A new contract that passes every check: 01/03/2024 to 28/02/2026,
    // two yearly ranges, 5 % fee, due on the 10th.
    std::unique_ptr<EditorContrato> nuevoCompleto(ContextoEditorContrato c = {})
    {
        // Only tax 1 is checked. A default-constructed context has no name for it, so that context
        // gets its tax names from the database.
        if (c.impuestos.impuesto(1).isEmpty())
            c.impuestos = CompletarNombresImpuestos(db());
        // Only the property, the first tenant and the first guarantor are set. The other roles
        // stay empty.
        auto e = std::make_unique<EditorContrato>(modulo, std::move(c), EditorContrato::Modo::Alta);
        e->fijarInmueble(casa);
        e->fijarPersona(EditorContrato::Rol::Inquilino1, inquilino);
        e->fijarPersona(EditorContrato::Rol::Garante1, garante);
        e->cajas.fechaComienzo = QStringLiteral("01/03/2024");
        e->cajas.fechaVencimiento = QStringLiteral("28/02/2026");
        e->cajas.diaVencimientoPago = QStringLiteral("10");
        e->cajas.montoAdmin = QStringLiteral("5");
        e->cajas.montoPunitorios = QStringLiteral("0.5");
        e->cajas.deposito = QStringLiteral("380000");
        // The fifth value is the third plus the fourth: 380000 + 0 and 450000 + 10000. The months
        // 1 to 24 cover the 24 months from 01/03/2024 to 28/02/2026.
        e->rangos().agregar({1, 12, 380000, 0, 380000});
        e->rangos().agregar({13, 24, 450000, 10000, 460000});
        return e;
    }

    // A contract row written directly, as older data holds it.
    qint64 contratoGuardado(const QString &codigo, const QString &comienzo = QStringLiteral("20230101"),
                            const QString &vencimiento = QStringLiteral("20251231"))
    {
        // The dates are yyyymmdd strings. The tenant here is inquilina, which keeps this row apart
        // from the contracts nuevoCompleto builds.
        return contrato({.codigo = codigo,
                         .inmueble = casa,
                         .inquilino = inquilina,
                         .comienzo = comienzo,
                         .vencimiento = vencimiento,
                         .resicion = "",
                         .tipoFactura = TipoFactura::Ninguna,
                         .montoPunitorios = 1},
                        0);
    }

    // These ids are zero until SetUp fills them.
    qint64 propietaria = 0, propietario2 = 0, casa = 0, inquilino = 0, inquilina = 0, garante = 0, garante2 = 0;
};

}  // namespace tenvora::prueba
