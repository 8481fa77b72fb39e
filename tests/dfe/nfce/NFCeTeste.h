#pragma once
// The test NFC-e component's identity, shared by the NFC-e fixture and the load test: the test
// certificate, its CSC, NFC-e 4.00 in São Paulo's homologation.
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/VizeNFe.h"

namespace nfce_teste {

inline void ConfiguraNFCeTeste(qelt::fiscal::nfe::TVizeNFe& c) {
    namespace fn = qelt::fiscal::nfe;
    namespace teste = qelt::fiscal::teste;
    fn::TConfiguracoesNFe& cf = c.Configuracoes();
    teste::ConfigurarOpenSSL(c.SSL());
    cf.Certificados().SetSenha(teste::kSenha);
    cf.Certificados().SetDadosPFX(teste::Pki().cliente.Pkcs12(teste::kSenha, false, &teste::Pki().ca));
    cf.Certificados().SetArquivoCA(teste::ArquivoCA());
    cf.Geral().SetModeloDF(fn::moNFCe);
    cf.Geral().SetVersaoDF(fn::ve400);
    cf.Geral().SetIdCSC(QStringLiteral("1"));
    cf.Geral().SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    cf.WebServices().SetUF(QStringLiteral("SP"));
    cf.WebServices().Ambiente = qelt::fiscal::taHomologacao;
}

} // namespace nfce_teste
