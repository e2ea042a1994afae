#include "documents/encabezadooficina.h"

#include "core/basedatos.h"
#include "core/cifrador.h"
#include "documents/membretes.h"

namespace tenvora {

EncabezadoInforme EncabezadoDeLaOficina(BaseDatos &db, const QString &titulo, const QString &subtitulo)
{
    EncabezadoInforme encabezado;
    encabezado.titulo = titulo;
    encabezado.subtitulo = subtitulo;
    encabezado.logo = EncabezadoInforme::logoDeLaOficina();
    try {
        encabezado.membrete = Membretes(db, Cifrador::deLaOficina()).documento(Membretes::kGeneral);
    } catch (const ErrorSql &) {
        encabezado.membrete.reset();
    }
    return encabezado;
}

}  // namespace tenvora
