#include "collection/webservices/BoletoWSClass.h"

#include "collection/Boleto.h"
#include "collection/BoletoConversao.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/OAuth.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

TBoletoWSClass::TBoletoWSClass(TBoletoWS* ABoletoWS) : FBoleto(&ABoletoWS->Boleto()), FBoletoWS(ABoletoWS) {
    FOAuth = std::make_unique<TOAuth>(&FHTTPSend, FBoleto, ABoletoWS->Relogio());
}

TBoletoWSClass::~TBoletoWSClass() = default;

QString TBoletoWSClass::GerarRemessa() {
    MetodoNaoImplementado(u"Gerar Remessa"_s);
}

bool TBoletoWSClass::Enviar() {
    MetodoNaoImplementado(u"Enviar"_s);
}

TVizeWebService& TBoletoWSClass::WebService() const {
    return FBoleto->Configuracoes().WebService();
}

TRetornoEnvioClass* TBoletoWSClass::RetornoBanco() const {
    return FBoletoWS->RetornoBanco();
}

void TBoletoWSClass::DoLog(const QString& texto, TNivelLog nivel) const {
    FBoletoWS->DoLog(texto, nivel);
}

void TBoletoWSClass::MetodoNaoImplementado(const QString& metodo) const {
    throw EVizeBoletoWSException(ClassName() + u"Metodo %1 nao Implementado "_s.arg(metodo));
}

void TBoletoWSClass::OperacaoNaoImplementada(TOperacao operacao) const {
    throw EVizeBoletoWSException(
        ClassName() + u"Operação %1 nao Implementado para este Banco"_s.arg(OperacaoToStr(operacao)));
}

TRetornoEnvioClass::TRetornoEnvioClass(TVizeBoleto* ABoleto) : FVizeBoleto(ABoleto) {}

TRetornoEnvioClass::~TRetornoEnvioClass() = default;

bool TRetornoEnvioClass::LerListaRetorno() {
    MetodoNaoImplementado(u"LerListaRetorno"_s);
}

bool TRetornoEnvioClass::LerRetorno(TVizeBoletoRetornoWS*) {
    MetodoNaoImplementado(u"LerRetorno"_s);
}

bool TRetornoEnvioClass::RetornoEnvio(int AIndex) {
    FVizeTitulo =
        FVizeBoleto->ListadeBoletos().Count() > AIndex ? FVizeBoleto->ListadeBoletos()[AIndex] : nullptr;
    MetodoNaoImplementado(u"Retorno Envio"_s);
}

void TRetornoEnvioClass::MetodoNaoImplementado(const QString& metodo) const {
    throw EVizeBoletoWSException(ClassName() + u"Metodo %1 nao Implementado "_s.arg(metodo));
}

} // namespace qelt::collection::webservices
