#pragma once
#include "fiscal/core/xml/Gerador.h"

namespace qelt::fiscal {

// The frame of an integrator request: Integrador / Identificador / Componente / Metodo /
// Parametros, written through the field writer it was created with.
class TMetodo {
public:
    explicit TMetodo(TGerador& AGerador) : gerador_(AGerador) {}
    bool AdicionarParametros = true;
    void GerarMetodo(int NumeroSessao, const QString& NomeComponente, const QString& NomeMetodo);
    void FinalizarMetodo();

private:
    TGerador& gerador_;
};

class TParametro {
public:
    explicit TParametro(TGerador& AGerador) : gerador_(AGerador) {}
    // A value holding a CDATA section is written without escaping.
    void GerarParametro(const QString& NomeParametro, const QVariant& ValorParametro, bool Escapar = true,
                        TpcnTipoCampo Tipo = tcStr);

private:
    TGerador& gerador_;
};

class TConstrutor {
public:
    explicit TConstrutor(TGerador& AGerador) : gerador_(AGerador) {}
    void GerarConstructor(const QString& NomeParametro, const QString& ValorParametro);

private:
    TGerador& gerador_;
};

} // namespace qelt::fiscal
