#!/usr/bin/env python3
"""AFIP's web services as the tests need them, over HTTPS on 127.0.0.1.

WSAA loginCms verifies the posted CMS against the test CA with openssl and
hands out one ticket per signer and service (a second request while one is
valid gets AFIP's coe.alreadyAuthenticated fault). WSFEv1 keeps a small
ledger in memory: last number per CUIT, point of sale and type, and the CAE
of every authorised voucher. The register answers one fixed taxpayer.

POST /_control (JSON) sets switches: "rechazar" {"errores": [[code, msg]],
"observaciones": [[code, msg]]} rejects the next voucher; "cortar": true drops
the connection right after authorising the next voucher; "puntosVenta",
"cotizacion", "vidaTicket" (seconds); "reiniciar": true forgets tickets,
ledger and counts, as a server just started. GET /_estado answers the calls counted
per operation and the ledger. The first line printed is "PUERTO <n>".
"""
import argparse
import base64
import datetime
import http.server
import io
import json
import os
import secrets
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

FEV1 = "http://ar.gov.afip.dif.FEV1/"
ZONA = datetime.timezone(datetime.timedelta(hours=-3))

INICIAL = {
    "tickets": {},        # (signer, service) -> expiration
    "tokens": {},         # token -> (sign, signer)
    "ultimo": {},         # "cuit/pv/tipo" -> last number
    "comprobantes": {},   # "cuit/pv/tipo/nro" -> voucher
    "llamadas": {},
    "rechazar": None,
    "cortar": False,
    "puntosVenta": [1, 2],
    "cotizacion": 1050.5,
    "vidaTicket": 43200,
    "ultimoPedido": {},   # operation -> last raw request body
}
estado = json.loads(json.dumps(INICIAL))
cerrojo = threading.Lock()
args = None


def ahora():
    return datetime.datetime.now(ZONA).replace(microsecond=0)


def local(etiqueta):
    return etiqueta.rsplit("}", 1)[-1]


def hijo(nodo, nombre):
    if nodo is None:
        return None
    for h in nodo:
        if local(h.tag) == nombre:
            return h
    return None


def texto(nodo, ruta):
    for parte in ruta.split("/"):
        nodo = hijo(nodo, parte)
    return (nodo.text or "").strip() if nodo is not None else ""


def sobre(cuerpo):
    return ('<?xml version="1.0" encoding="utf-8"?><soap:Envelope '
            'xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>%s</soap:Body></soap:Envelope>' % cuerpo)


def falla(codigo, mensaje):
    return sobre("<soap:Fault><faultcode>%s</faultcode><faultstring>%s</faultstring></soap:Fault>"
                 % (escape(codigo), escape(mensaje)))


def verificar_cms(der):
    with tempfile.TemporaryDirectory() as d:
        entrada = os.path.join(d, "cms.der")
        firmante = os.path.join(d, "firmante.pem")
        with open(entrada, "wb") as f:
            f.write(der)
        r = subprocess.run(["openssl", "cms", "-verify", "-inform", "DER", "-in", entrada, "-CAfile", args.ca,
                            "-purpose", "any", "-signer", firmante], capture_output=True)
        if r.returncode != 0:
            return None, None
        s = subprocess.run(["openssl", "x509", "-in", firmante, "-noout", "-subject", "-nameopt", "RFC2253"],
                           capture_output=True, text=True)
        return r.stdout, s.stdout.strip().removeprefix("subject=")


def login_cms(raiz):
    cuerpo = hijo(raiz, "Body")
    in0 = texto(cuerpo, "loginCms/in0")
    try:
        der = base64.b64decode(in0, validate=True)
    except Exception:
        return 500, falla("ns1:cms.bad", "CMS no es valido")
    tra, firmante = verificar_cms(der)
    if tra is None:
        return 500, falla("ns1:cms.sign.invalid", "Firma inválida o algoritmo no soportado")
    pedido = ET.fromstring(tra)
    servicio = texto(pedido, "service")
    desde = datetime.datetime.fromisoformat(texto(pedido, "header/generationTime"))
    hasta = datetime.datetime.fromisoformat(texto(pedido, "header/expirationTime"))
    if not (desde <= ahora() <= hasta):
        return 500, falla("ns1:xml.generationTime.invalid", "generationTime posee formato o dato inválido")
    with cerrojo:
        vence = estado["tickets"].get((firmante, servicio))
        if vence and vence > ahora():
            return 500, falla("ns1:coe.alreadyAuthenticated",
                              "El CEE ya posee un TA valido para el acceso al WSN solicitado")
        generado = ahora()
        vence = generado + datetime.timedelta(seconds=estado["vidaTicket"])
        token = secrets.token_urlsafe(48)
        sign = secrets.token_urlsafe(24)
        estado["tickets"][(firmante, servicio)] = vence
        estado["tokens"][token] = (sign, firmante)
    ticket = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><loginTicketResponse version="1.0">'
              "<header><source>CN=wsaa, O=AFIP, C=AR</source><destination>%s</destination>"
              "<uniqueId>%d</uniqueId><generationTime>%s</generationTime><expirationTime>%s</expirationTime>"
              "</header><credentials><token>%s</token><sign>%s</sign></credentials></loginTicketResponse>"
              % (escape(firmante), secrets.randbelow(2**31), generado.isoformat(timespec="milliseconds"),
                 vence.isoformat(timespec="milliseconds"), token, sign))
    return 200, sobre('<loginCmsResponse xmlns="http://wsaa.view.sua.dvadac.desein.afip.gov">'
                      "<loginCmsReturn>%s</loginCmsReturn></loginCmsResponse>" % escape(ticket))


def errores_xml(lista, contenedor="Errors", elemento="Err"):
    if not lista:
        return ""
    return "<%s>%s</%s>" % (contenedor, "".join("<%s><Code>%d</Code><Msg>%s</Msg></%s>"
                                                 % (elemento, c, escape(m), elemento) for c, m in lista), contenedor)


def resultado(operacion, contenido):
    return sobre('<%sResponse xmlns="%s"><%sResult>%s</%sResult></%sResponse>'
                 % (operacion, FEV1, operacion, contenido, operacion, operacion))


def autenticado(op):
    token = texto(op, "Auth/Token")
    sign = texto(op, "Auth/Sign")
    with cerrojo:
        dato = estado["tokens"].get(token)
    return dato is not None and dato[0] == sign


def monto(nodo, ruta):
    t = texto(nodo, ruta)
    return float(t) if t else 0.0


def cae_solicitar(op, cuit):
    cab = hijo(hijo(op, "FeCAEReq"), "FeCabReq")
    det = hijo(hijo(hijo(op, "FeCAEReq"), "FeDetReq"), "FECAEDetRequest")
    pv, tipo = int(texto(cab, "PtoVta")), int(texto(cab, "CbteTipo"))
    nro = int(texto(det, "CbteDesde"))
    clave = "%s/%d/%d" % (cuit, pv, tipo)
    errores, observaciones = [], []
    with cerrojo:
        rechazo, estado["rechazar"] = estado["rechazar"], None
        ultimo = estado["ultimo"].get(clave, 0)
    if rechazo:
        errores = [tuple(e) for e in rechazo.get("errores", [])]
        observaciones = [tuple(o) for o in rechazo.get("observaciones", [])]
    if nro != ultimo + 1:
        errores.append((10016, "El numero o fecha del comprobante no se corresponde con el proximo a autorizar. "
                               "Consultar metodo FECompUltimoAutorizado."))
    condicion = texto(det, "CondicionIVAReceptorId")
    if condicion not in ("1", "4", "5", "6", "7", "8", "9", "10", "13", "15", "16"):
        errores.append((10246, "Campo Condicion Frente al IVA del receptor es obligatorio y debe ser valido."))
    suma = sum(monto(det, c) for c in ("ImpTotConc", "ImpNeto", "ImpOpEx", "ImpTrib", "ImpIVA"))
    # Net and VAT each rounded to cents may leave a cent between their sum and the total.
    if abs(suma - monto(det, "ImpTotal")) > 0.011:
        errores.append((10048, "El campo 'Importe Total' ImpTotal, debe ser igual a la suma de ImpTotConc + "
                               "ImpNeto + ImpOpEx + ImpTrib + ImpIVA."))
    aprobado = not errores and not (rechazo and observaciones)
    cae, vence = "", ""
    if aprobado:
        cae = "7%013d" % secrets.randbelow(10**13)
        vence = (datetime.date.today() + datetime.timedelta(days=10)).strftime("%Y%m%d")
        comprobante = {c: texto(det, c) for c in ("Concepto", "DocTipo", "DocNro", "CbteFch", "ImpTotal",
                                                   "ImpTotConc", "ImpNeto", "ImpOpEx", "ImpTrib", "ImpIVA",
                                                   "FchServDesde", "FchServHasta", "FchVtoPago", "MonId",
                                                   "MonCotiz", "CondicionIVAReceptorId")}
        comprobante.update({"PtoVta": pv, "CbteTipo": tipo, "CbteDesde": nro, "CbteHasta": nro, "CAE": cae,
                            "CAEFchVto": vence, "FchProceso": ahora().strftime("%Y%m%d%H%M%S"),
                            "Opcionales": [[texto(o, "Id"), texto(o, "Valor")]
                                           for o in (hijo(det, "Opcionales") or [])],
                            "CbtesAsoc": [[texto(a, "Tipo"), texto(a, "PtoVta"), texto(a, "Nro")]
                                          for a in (hijo(det, "CbtesAsoc") or [])]})
        with cerrojo:
            estado["ultimo"][clave] = nro
            estado["comprobantes"]["%s/%d" % (clave, nro)] = comprobante
    res = "A" if aprobado else "R"
    obs = errores_xml(observaciones, "Observaciones", "Obs")
    cuerpo = ("<FeCabResp><Cuit>%s</Cuit><PtoVta>%d</PtoVta><CbteTipo>%d</CbteTipo><FchProceso>%s</FchProceso>"
              "<CantReg>1</CantReg><Resultado>%s</Resultado><Reproceso>N</Reproceso></FeCabResp>"
              "<FeDetResp><FECAEDetResponse><Concepto>%s</Concepto><DocTipo>%s</DocTipo><DocNro>%s</DocNro>"
              "<CbteDesde>%d</CbteDesde><CbteHasta>%d</CbteHasta><CbteFch>%s</CbteFch><Resultado>%s</Resultado>"
              "%s<CAE>%s</CAE><CAEFchVto>%s</CAEFchVto></FECAEDetResponse></FeDetResp>%s"
              % (cuit, pv, tipo, ahora().strftime("%Y%m%d%H%M%S"), res, texto(det, "Concepto"),
                 texto(det, "DocTipo"), texto(det, "DocNro"), nro, nro, texto(det, "CbteFch"), res, obs, cae,
                 vence, errores_xml(errores)))
    return resultado("FECAESolicitar", cuerpo), aprobado


def comp_consultar(op, cuit):
    req = hijo(op, "FeCompConsReq")
    clave = "%s/%s/%s/%s" % (cuit, texto(req, "PtoVta"), texto(req, "CbteTipo"), texto(req, "CbteNro"))
    with cerrojo:
        c = estado["comprobantes"].get(clave)
    if not c:
        return resultado("FECompConsultar", errores_xml(
            [(602, "No existen datos en nuestros registros para los parametros ingresados.")]))
    campos = "".join("<%s>%s</%s>" % (k, escape(str(c[k])), k) for k in (
        "Concepto", "DocTipo", "DocNro", "CbteDesde", "CbteHasta", "CbteFch", "ImpTotal", "ImpTotConc",
        "ImpNeto", "ImpOpEx", "ImpTrib", "ImpIVA", "FchServDesde", "FchServHasta", "FchVtoPago", "MonId",
        "MonCotiz", "CondicionIVAReceptorId"))
    return resultado("FECompConsultar", "<ResultGet>%s<Resultado>A</Resultado><CodAutorizacion>%s</CodAutorizacion>"
                     "<EmisionTipo>CAE</EmisionTipo><FchVto>%s</FchVto><FchProceso>%s</FchProceso>"
                     "<PtoVta>%s</PtoVta><CbteTipo>%s</CbteTipo></ResultGet>"
                     % (campos, c["CAE"], c["CAEFchVto"], c["FchProceso"], c["PtoVta"], c["CbteTipo"]))


def wsfe(raiz):
    op = list(hijo(raiz, "Body"))[0]
    nombre = local(op.tag)
    if nombre == "FEDummy":
        return resultado(nombre, "<AppServer>OK</AppServer><DbServer>OK</DbServer><AuthServer>OK</AuthServer>"), True
    if not autenticado(op):
        return resultado(nombre, errores_xml([(600, "ValidacionDeToken: No validaron las credenciales")])), False
    cuit = texto(op, "Auth/Cuit")
    if nombre == "FECompUltimoAutorizado":
        pv, tipo = texto(op, "PtoVta"), texto(op, "CbteTipo")
        with cerrojo:
            n = estado["ultimo"].get("%s/%s/%s" % (cuit, pv, tipo), 0)
        return resultado(nombre, "<PtoVta>%s</PtoVta><CbteTipo>%s</CbteTipo><CbteNro>%d</CbteNro>" % (pv, tipo, n)), False
    if nombre == "FECAESolicitar":
        return cae_solicitar(op, cuit)
    if nombre == "FECompConsultar":
        return comp_consultar(op, cuit), False
    if nombre == "FEParamGetCotizacion":
        return resultado(nombre, "<ResultGet><MonId>%s</MonId><MonCotiz>%s</MonCotiz><FchCotiz>%s</FchCotiz>"
                         "</ResultGet>" % (escape(texto(op, "MonId")), estado["cotizacion"],
                                           ahora().strftime("%Y%m%d"))), False
    if nombre == "FEParamGetPtosVenta":
        if not estado["puntosVenta"]:
            return resultado(nombre, errores_xml([(602, "Sin Resultados: - Metodo FEParamGetPtosVenta")])), False
        return resultado(nombre, "<ResultGet>%s</ResultGet>" % "".join(
            "<PtoVenta><Nro>%d</Nro><EmisionTipo>CAE - Ley 27.743</EmisionTipo><Bloqueado>N</Bloqueado>"
            "<FchBaja>NULL</FchBaja></PtoVenta>" % p for p in estado["puntosVenta"])), False
    return falla("soap:Client", "Operacion desconocida " + nombre), False


def padron(raiz):
    op = list(hijo(raiz, "Body"))[0]
    token, sign = texto(op, "token"), texto(op, "sign")
    with cerrojo:
        dato = estado["tokens"].get(token)
    if dato is None or dato[0] != sign:
        return falla("soap:Server", "No autorizado: token invalido")
    cuit = texto(op, "idPersona")
    return sobre('<ns2:getPersonaResponse xmlns:ns2="http://a4.soap.ws.server.puc.sr/"><personaReturn><persona>'
                 "<apellido>PEREZ</apellido><nombre>JUAN</nombre><estadoClave>ACTIVO</estadoClave>"
                 "<idPersona>%s</idPersona><numeroDocumento>12345678</numeroDocumento><tipoClave>CUIT</tipoClave>"
                 "<tipoDocumento>DNI</tipoDocumento><tipoPersona>FISICA</tipoPersona>"
                 "<domicilio><codPostal>1425</codPostal><direccion>AV SIEMPRE VIVA 742</direccion>"
                 "<localidad>PALERMO</localidad><descripcionProvincia>CIUDAD AUTONOMA BUENOS AIRES"
                 "</descripcionProvincia><tipoDomicilio>FISCAL</tipoDomicilio></domicilio>"
                 "<impuesto><idImpuesto>20</idImpuesto><descripcionImpuesto>MONOTRIBUTO</descripcionImpuesto>"
                 "</impuesto><categoria><idImpuesto>20</idImpuesto><descripcionCategoria>H LOCACIONES"
                 "</descripcionCategoria></categoria></persona></personaReturn></ns2:getPersonaResponse>" % cuit)


class Manejador(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *a):
        pass

    def responder(self, codigo, cuerpo, tipo="text/xml; charset=utf-8"):
        datos = cuerpo.encode("utf-8")
        self.send_response(codigo)
        self.send_header("Content-Type", tipo)
        self.send_header("Content-Length", str(len(datos)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(datos)
        self.close_connection = True

    def contar(self, operacion, cuerpo):
        with cerrojo:
            estado["llamadas"][operacion] = estado["llamadas"].get(operacion, 0) + 1
            estado["ultimoPedido"][operacion] = cuerpo.decode("utf-8", "replace")

    def do_GET(self):
        if self.path == "/_estado":
            with cerrojo:
                datos = {k: estado[k] for k in ("llamadas", "ultimo", "comprobantes", "ultimoPedido")}
            self.responder(200, json.dumps(datos), "application/json")
        else:
            self.responder(404, "")

    def do_POST(self):
        cuerpo = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        if self.path == "/_control":
            cambios = json.loads(cuerpo)
            with cerrojo:
                if cambios.pop("reiniciar", False):
                    estado.clear()
                    estado.update(json.loads(json.dumps(INICIAL)))
                estado.update(cambios)
            self.responder(200, "{}", "application/json")
            return
        try:
            raiz = ET.fromstring(cuerpo)
        except ET.ParseError:
            self.responder(500, falla("soap:Client", "XML mal formado"))
            return
        if self.path.startswith("/ws/services/LoginCms"):
            self.contar("loginCms", cuerpo)
            codigo, respuesta = login_cms(raiz)
            self.responder(codigo, respuesta)
        elif self.path.startswith("/wsfev1/service.asmx"):
            operacion = local(list(hijo(raiz, "Body"))[0].tag)
            self.contar(operacion, cuerpo)
            respuesta, autorizo = wsfe(raiz)
            with cerrojo:
                cortar = autorizo and operacion == "FECAESolicitar" and estado["cortar"]
                if cortar:
                    estado["cortar"] = False
            if cortar:
                # AFIP keeps the voucher; the office never hears of it.
                self.connection.shutdown(socket.SHUT_RDWR)
                self.wfile = io.BytesIO()
                self.close_connection = True
                return
            self.responder(500 if "<soap:Fault>" in respuesta else 200, respuesta)
        elif self.path.startswith("/sr-padron/webservices/personaServiceA4"):
            self.contar("getPersona", cuerpo)
            respuesta = padron(raiz)
            self.responder(500 if "<soap:Fault>" in respuesta else 200, respuesta)
        else:
            self.responder(404, "")


def main():
    global args
    p = argparse.ArgumentParser()
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--ca", required=True, help="CA that signs the issuers' certificates")
    args = p.parse_args()
    servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Manejador)
    contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexto.load_cert_chain(args.cert, args.key)
    servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
    print("PUERTO %d" % servidor.server_address[1], flush=True)
    servidor.serve_forever()


if __name__ == "__main__":
    main()
