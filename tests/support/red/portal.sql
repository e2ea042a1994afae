-- The owners' portal database as Tenvora uses it: every table and column the
-- program reads or writes, with types that hold the office's local values.
-- Builds the test server's database (ServidorMariaDBPrueba).

CREATE TABLE clientes (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  codigo VARCHAR(100) NOT NULL UNIQUE
);

CREATE TABLE runsql (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  idcliente INT NOT NULL,
  `sql` TEXT NOT NULL,
  fecha_ejecucion DATETIME NULL,
  KEY pendientes (idcliente, fecha_ejecucion)
);

CREATE TABLE configuracion (
  idcliente INT NOT NULL,
  nombre TEXT NULL,
  telefono TEXT NULL,
  email TEXT NULL,
  pais TEXT NULL,
  provincia TEXT NULL,
  localidad TEXT NULL,
  KEY cliente (idcliente)
);

CREATE TABLE contratos (
  idcliente INT NOT NULL,
  idcontrato BIGINT NOT NULL,
  idinmueble BIGINT NULL,
  fecha_comienzo VARCHAR(255) NULL,
  fecha_vencimiento VARCHAR(255) NULL,
  fecha_rescision VARCHAR(255) NULL,
  monto_admin DECIMAL(20,4) NULL,
  monto_punitorios DECIMAL(20,4) NULL,
  tipo_monto_admin INT NULL,
  tipo_monto_punitorios INT NULL,
  PRIMARY KEY (idcliente, idcontrato)
);

CREATE TABLE inmuebles (
  idcliente INT NOT NULL,
  idinmueble BIGINT NOT NULL,
  idpropietario BIGINT NULL,
  idpropietario2 BIGINT NULL,
  calle TEXT NULL,
  numero TEXT NULL,
  piso TEXT NULL,
  depto TEXT NULL,
  localidad TEXT NULL,
  PRIMARY KEY (idcliente, idinmueble)
);

CREATE TABLE liquidaciones (
  idcliente INT NOT NULL,
  idliquidacion BIGINT NOT NULL,
  idcontrato BIGINT NOT NULL,
  cuota INT NULL,
  monto_alquiler DECIMAL(20,4) NULL,
  punitorios DECIMAL(20,4) NULL,
  monto_pagado DECIMAL(20,4) NULL,
  monto_resta DECIMAL(20,4) NULL,
  mes_pago VARCHAR(255) NULL,
  fecha_alta VARCHAR(255) NULL,
  fecha_modificacion VARCHAR(255) NULL,
  fecha_liquidacion VARCHAR(255) NULL,
  fecha_liquidacion_propietario VARCHAR(255) NULL,
  adicionales DECIMAL(20,4) NULL,
  descuentos DECIMAL(20,4) NULL,
  adicionales_propietario DECIMAL(20,4) NULL,
  descuentos_propietario DECIMAL(20,4) NULL,
  monto_admin DECIMAL(20,4) NULL,
  monto_punitorios DECIMAL(20,4) NULL,
  tipo_monto_admin INT NULL,
  tipo_monto_punitorios INT NULL,
  PRIMARY KEY (idcliente, idliquidacion),
  KEY contrato (idcliente, idcontrato)
);

CREATE TABLE tasas (
  idcliente INT NOT NULL,
  idtasa BIGINT NOT NULL,
  idtipotasa BIGINT NULL,
  idliquidacion BIGINT NULL,
  monto DOUBLE NULL,
  fecha_vencimiento VARCHAR(255) NULL,
  estado INT NULL,
  PRIMARY KEY (idcliente, idtasa)
);

CREATE TABLE sincronizaciones (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  idcliente INT NOT NULL,
  fechahora_server VARCHAR(14) NOT NULL,
  fechahora_cliente VARCHAR(14) NOT NULL,
  version VARCHAR(50) NOT NULL,
  tipo INT NOT NULL
);

CREATE TABLE versiones (
  version VARCHAR(50) NOT NULL,
  habilitado INT NOT NULL DEFAULT 0
);

CREATE TABLE indice_contratos_locacion (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  fecha VARCHAR(8) NOT NULL,
  valor DOUBLE NOT NULL,
  KEY fecha (fecha)
);

CREATE TABLE indice_casa_propia (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  fecha VARCHAR(8) NOT NULL,
  valor DOUBLE NOT NULL,
  KEY fecha (fecha)
);

CREATE TABLE indice_precios_consumidor (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  fecha VARCHAR(8) NOT NULL,
  valor DOUBLE NOT NULL,
  KEY fecha (fecha)
);
