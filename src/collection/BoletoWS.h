#pragma once
#include <QString>
#include <functional>
#include <memory>

namespace qelt::collection {

class TVizeBoleto;

// The bank's last answer, read by TVizeBoleto::Enviar to word its error.
class TRetornoEnvioClass {
public:
    virtual ~TRetornoEnvioClass() = default;
    int CodRetorno = 0;
    QString Msg;
};

// The bank web-service dispatcher: sends the component's titles by its web-service
// operation and fills their answers. The bank web-service library registers its maker.
class TBoletoWS {
public:
    virtual ~TBoletoWS() = default;
    virtual bool Enviar() = 0;
    virtual TRetornoEnvioClass* RetornoBanco() const { return nullptr; }
};

using TFabricaBoletoWS = std::function<std::unique_ptr<TBoletoWS>(TVizeBoleto& boleto)>;

// Registers the dispatcher maker (an empty one removes it); returns the previous one.
TFabricaBoletoWS RegistrarBoletoWS(TFabricaBoletoWS fabrica);

} // namespace qelt::collection
