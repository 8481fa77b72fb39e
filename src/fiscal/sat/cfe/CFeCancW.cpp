#include "fiscal/sat/cfe/CFeCancW.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/sat/cfe/CFeW.h"

namespace qelt::fiscal::cfe::canc {

TCFeCancW::TCFeCancW(TCFeCanc& AOwner) : CFeCanc(AOwner) {
    Gerador.IgnorarTagNivel = QStringLiteral("|?xml version|CFe xmlns|infCFe versao|obsCont|obsFisco|");
}

void TCFeCancW::Campo(TpcnTipoCampo tipo, const QString& id, const QString& tag, int min, int max, int oc,
                      const QVariant& valor, const QString& descricao) {
    Gerador.wCampo(tipo, id, tag, min, max, oc, valor, descricao);
}

QString TCFeCancW::ObterNomeArquivo() const {
    return SomenteDigitos(CFeCanc.infCFe.ID) + QStringLiteral("-can-cfe.xml");
}

bool TCFeCancW::GerarXml(bool ApenasTagsAplicacao) {
    completo_ = !ApenasTagsAplicacao;
    Gerador.ArquivoFormatoTXT.clear();
    Gerador.ListaDeAlertas.clear();
    Gerador.TagNivel.clear();
    Gerador.Opcoes.NivelIdentacao = 0;
    Gerador.ArquivoFormatoXML = QLatin1String(kDeclaracaoXmlUTF8);
    if (Gerador.Opcoes.IdentarXML) Gerador.ArquivoFormatoXML += QLatin1String("\r\n");

    const TInfCFe& inf = CFeCanc.infCFe;
    Gerador.wGrupo(QStringLiteral("CFeCanc"));
    QString grupo = QStringLiteral("infCFe");
    if (completo_) {
        // Each attribute keeps its own trailing blank and the next adds a leading one.
        grupo += QStringLiteral(" versao=\"%1\" ").arg(FormatarDecimal(inf.versao, 2));
        grupo += QStringLiteral(" Id=\"%1\" ").arg(EscaparXml(inf.ID));
    }
    grupo += QStringLiteral(" chCanc=\"%1\"").arg(EscaparXml(inf.chCanc));
    Gerador.wGrupo(grupo, QStringLiteral("A01"));
    if (completo_) {
        Campo(tcDatCFe, QStringLiteral("A05"), QStringLiteral("dEmi"), 8, 8, 0, inf.dEmi(),
              QStringLiteral("Data de emissão do cancelamento"));
        Campo(tcHorCFe, QStringLiteral("A06"), QStringLiteral("hEmi"), 6, 6, 0, inf.hEmi(),
              QStringLiteral("Hora de emissão do cancelamento"));
    }
    GerarIde();
    GerarEmit();

    Gerador.wGrupo(QStringLiteral("dest"), QStringLiteral("D01"));
    if (completo_ || inf.versao < 0.07)
        Gerador.wCampoCNPJCPF(QStringLiteral("D02"), QStringLiteral("D03"), CFeCanc.Dest.CNPJCPF, false);
    Gerador.wGrupo(QStringLiteral("/dest"));

    Gerador.wGrupo(QStringLiteral("total"), QStringLiteral("W01"));
    if (completo_)
        Campo(tcDe2, QStringLiteral("W02"), QStringLiteral("vCFe"), 1, 15, 1, double(CFeCanc.Total.vCFe),
              QStringLiteral("Valor total do CF-e"));
    Gerador.wGrupo(QStringLiteral("/total"));

    GerarInfAdic();
    Gerador.wGrupo(QStringLiteral("/infCFe"));
    GerarSignature();
    Gerador.wGrupo(QStringLiteral("/CFeCanc"));
    return Gerador.ListaDeAlertas.isEmpty();
}

void TCFeCancW::GerarIde() {
    const Tide& ide = CFeCanc.ide;
    Gerador.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    if (completo_) {
        Campo(tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, ide.cUF,
              QStringLiteral("Código IBGE da UF"));
        if (!ValidarCodigoUF(ide.cUF))
            Gerador.wAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), QStringLiteral("Código IBGE da UF"),
                            QStringLiteral("Conteúdo inválido"));
        Campo(tcInt, QStringLiteral("B03"), QStringLiteral("cNF"), 6, 6, 1, ide.cNF,
              QStringLiteral("Código numérico aleatório"));
        Campo(tcInt, QStringLiteral("B04"), QStringLiteral("mod"), 2, 2, 1, ide.modelo,
              QStringLiteral("Modelo do documento fiscal"));
        Campo(tcInt, QStringLiteral("B05"), QStringLiteral("nserieSAT"), 9, 9, 1, ide.nserieSAT,
              QStringLiteral("Número de série do equipamento SAT"));
        Campo(tcInt, QStringLiteral("B06"), QStringLiteral("nCFe"), 6, 6, 1, ide.nCFe,
              QStringLiteral("Número do Cupom Fiscal Eletrônico"));
        Campo(tcDatCFe, QStringLiteral("B07"), QStringLiteral("dEmi"), 8, 8, 1, ide.dEmi(),
              QStringLiteral("Data de emissão"));
        Campo(tcHorCFe, QStringLiteral("B08"), QStringLiteral("hEmi"), 6, 6, 0, ide.hEmi(),
              QStringLiteral("Hora de emissão"));
        Campo(tcInt, QStringLiteral("B09"), QStringLiteral("cDV"), 1, 1, 1, ide.cDV,
              QStringLiteral("Dígito verificador da chave de acesso"));
    }
    GerarCNPJEmpresaCFe(Gerador, QStringLiteral("B10"), ide.CNPJ,
                        QStringLiteral("CNPJ da empresa desenvolvedora do aplicativo"));
    Campo(tcStr, QStringLiteral("B11"), QStringLiteral("signAC"), 1, 344, 1, ide.signAC,
          QStringLiteral("Assinatura do aplicativo comercial"));
    if (completo_)
        Campo(tcStr, QStringLiteral("B12"), QStringLiteral("assinaturaQRCODE"), 344, 344, 1,
              ide.assinaturaQRCODE, QStringLiteral("Assinatura digital para o QR Code"));
    Campo(tcInt, QStringLiteral("B13"), QStringLiteral("numeroCaixa"), 3, 3, 1, ide.numeroCaixa,
          QStringLiteral("Número do caixa ao qual o SAT está conectado"));
    Gerador.wGrupo(QStringLiteral("/ide"));
}

void TCFeCancW::GerarEmit() {
    Gerador.wGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
    if (completo_) {
        const TEmit& emitente = CFeCanc.Emit;
        GerarCNPJEmpresaCFe(Gerador, QStringLiteral("C02"), emitente.CNPJ,
                            QStringLiteral("CNPJ do emitente"));
        Campo(tcStr, QStringLiteral("C03"), QStringLiteral("xNome"), 1, 60, 1, emitente.xNome,
              QStringLiteral("Razão social ou nome do emitente"));
        Campo(tcStr, QStringLiteral("C04"), QStringLiteral("xFant"), 1, 60, 0, emitente.xFant,
              QStringLiteral("Nome fantasia"));
        const TenderEmit& e = emitente.EnderEmit;
        Gerador.wGrupo(QStringLiteral("enderEmit"), QStringLiteral("C05"));
        Campo(tcStr, QStringLiteral("C06"), QStringLiteral("xLgr"), 2, 60, 1, e.xLgr,
              QStringLiteral("Logradouro"));
        Campo(tcStr, QStringLiteral("C07"), QStringLiteral("nro"), 1, 60, 1,
              AjustarNumeroLogradouro(Opcoes.AjustarTagNro, e.nro), QStringLiteral("Número"));
        Campo(tcStr, QStringLiteral("C08"), QStringLiteral("xCpl"), 1, 60, 0, e.xCpl,
              QStringLiteral("Complemento"));
        Campo(tcStr, QStringLiteral("C09"), QStringLiteral("xBairro"), 1, 60, 1, e.xBairro,
              QStringLiteral("Bairro"));
        Campo(tcStr, QStringLiteral("C10"), QStringLiteral("xMun"), 2, 60, 1, e.xMun,
              QStringLiteral("Nome do município"));
        Campo(tcInt, QStringLiteral("C11"), QStringLiteral("CEP"), 8, 8, 1, e.CEP, QStringLiteral("CEP"));
        Gerador.wGrupo(QStringLiteral("/enderEmit"));
        Campo(tcStrOrig, QStringLiteral("C12"), QStringLiteral("IE"), 12, 14, 1,
              SomenteDigitos(emitente.IE).leftJustified(12, u' '), QStringLiteral("Inscrição Estadual"));
        Campo(tcStr, QStringLiteral("C13"), QStringLiteral("IM"), 1, 15, 0, emitente.IM,
              QStringLiteral("Inscrição Municipal"));
    }
    Gerador.wGrupo(QStringLiteral("/emit"));
}

void TCFeCancW::GerarInfAdic() {
    const TobsFiscoCollection& lista = CFeCanc.InfAdic.obsFisco;
    if (lista.Count() == 0) return;
    Gerador.wGrupo(QStringLiteral("infAdic"), QStringLiteral("Z01"));
    if (completo_) {
        if (lista.Count() > 10)
            Gerador.wAlerta(QStringLiteral("Z03"), QStringLiteral("obsFisco"),
                            QStringLiteral("Observações de interesse do Fisco"),
                            cfe::MensagemMaximoOcorrencias(10));
        const QString idGrupo =
            CFeCanc.infCFe.versao >= 0.08 ? QStringLiteral("ZA02") : QStringLiteral("Z04");
        for (int i = 0; i < lista.Count(); ++i) {
            const QString xCampo = lista[i].xCampo.trimmed();
            if (xCampo.size() > 20)
                Gerador.wAlerta(QStringLiteral("Z04"), QStringLiteral("xCampo"),
                                QStringLiteral("Identificação do Campo"),
                                QStringLiteral("Tamanho maior que o máximo permitido"));
            else if (xCampo.isEmpty())
                Gerador.wAlerta(QStringLiteral("Z04"), QStringLiteral("xCampo"),
                                QStringLiteral("Identificação do Campo"),
                                QStringLiteral("Nenhum valor informado"));
            Gerador.wGrupo(QStringLiteral("obsFisco xCampo=\"%1\"").arg(EscaparXml(xCampo)), idGrupo);
            Campo(tcStr, QStringLiteral("Z05"), QStringLiteral("xTexto"), 1, 60, 1, lista[i].xTexto,
                  QStringLiteral("Conteúdo do campo"));
            Gerador.wGrupo(QStringLiteral("/obsFisco"));
        }
    }
    Gerador.wGrupo(QStringLiteral("/infAdic"));
}

void TCFeCancW::GerarSignature() {
    EscreverAssinatura(Gerador, CFeCanc.signature, Opcoes.GerarTagAssinatura,
                       QStringLiteral("#CFe") + SomenteDigitos(CFeCanc.infCFe.ID));
}

} // namespace qelt::fiscal::cfe::canc
