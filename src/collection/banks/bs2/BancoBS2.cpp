// Banco BS2: identity, nosso número, free field, file name, code tables and the CNAB 400
// records and return.
#include "collection/banks/bs2/BancoBS2.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBS2, cobBS2);

TVizeBancoBS2::TVizeBancoBS2(TVizeBanco* AOwner) : TVizeBancoInterBS2(AOwner, u"bs2") {}

QString TVizeBancoBS2::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QStringView baixo = fpLayoutVersaoArquivo < 6 ? u"1" : u"0";
    return Comum::DigitoModulo11(fpModulo, ATitulo->NossoNumero(), 9, baixo, baixo);
}

QString TVizeBancoBS2::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return CampoN(ATitulo->NossoNumero(), 11).mid(1, 10) + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoBS2::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia() + u'/' + Cedente().CodigoCedente;
}

QString TVizeBancoBS2::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    return u"001"_s + CampoN(Cedente().CodigoCedente, 10) + MontarCampoNossoNumero(ATitulo) + u'8';
}

QString TVizeBancoBS2::CalcularNomeArquivoRemessa() {
    const QString base = u"BS2_REM_"_s + FormatarData(AgoraBoleto().date(), u"ddmmyyyy"_s) + u'_';
    return Comum::ArquivoRemessaLivre(VIZeBoleto(), 0, 99,
                                      [&](int n) { return base + CampoZ(n, 2) + u".rem"_s; });
}

void TVizeBancoBS2::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const bool versao2 = fpLayoutVersaoArquivo > 1;

    // A guarantor of another kind is written blank, so the record keeps its width.
    QString tipoAvalista = u"0"_s;
    if (!a.CNPJCPF.isEmpty())
        tipoAvalista = a.Pessoa == pFisica ? u"1"_s : a.Pessoa == pJuridica ? u"2"_s : u" "_s;
    const QString especie = t.EspecieDoc.toUpper();
    const QString codigoEspecie = especie == u"DM" ? u"0"_s : especie == u"DS" ? u"6"_s : u"9"_s;

    TRegistroCNAB registro(RegistroDaPasta(u"DetalheBS2"), Fontes(ATitulo));
    registro.Campo(u"avalista.tipo_inscricao", tipoAvalista)
        .Campo(u"titulo.nosso_numero", MontarCampoNossoNumero(ATitulo))
        .Campo(u"multa.codigo", t.MultaValorFixo ? u"1"_s : u"2"_s)
        .Campo(u"multa.valor", t.MultaValorFixo ? CampoValor(t.PercentualMulta, 12) : QString())
        .Campo(u"multa.percentual", t.MultaValorFixo ? QString() : CampoValor(t.PercentualMulta, 4))
        .Campo(u"titulo.carteira", t.Carteira().trimmed())
        .Campo(u"movimento", t.OcorrenciaOriginal.Tipo == toRemessaBaixar ? u"09"_s : u"01"_s)
        .Campo(u"boleto.emissao", versao2 ? (c.ResponEmissao == tbCliEmite ? u"N"_s : u"M"_s) : u"0"_s)
        .Campo(u"titulo.especie", codigoEspecie)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"multa.percentual_versao1", versao2 ? QString() : CampoValor(t.PercentualMulta, 11))
        .Campo(u"abatimento_ou_limite", versao2 ? CampoValor(t.ValorAbatimento, 13)
                                                : FormatarData(t.DataLimitePagto, u"ddmmyyyy"_s) + u"00000"_s)
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.nome", TextoSemAcento(s.NomeSacado))
        .Campo(u"sacado.logradouro", TextoSemAcento(s.Logradouro))
        .Campo(u"sacado.bairro", TextoSemAcento(s.Bairro))
        .Campo(u"sacado.cidade", TextoSemAcento(s.Cidade))
        .Campo(u"sacado.uf", TextoSemAcento(s.UF))
        .Campo(u"sacado.nome_repetido", TextoSemAcento(s.NomeSacado))
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));

    if (t.Carteira().trimmed() == u"41") {
        TRegistroCNAB email(RegistroDaPasta(u"EmailBS2"), Fontes(ATitulo));
        email.Campo(u"nfe.chave", t.ListaDadosNFe().Count() > 0 ? t.ListaDadosNFe()[0]->ChaveNFe : QString())
            .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
        aRemessa.append(MaiusculasAZ(email.Texto()));
    }
}

// Neither the beneficiary nor the file number is read: only the file date.
void TVizeBancoBS2::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    VIZeBoleto().DataArquivo = DataDDMMYYYY(Ler(ARetorno[0], u"RetornoHeader400", u"arquivo.data"));
}

void TVizeBancoBS2::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    auto ler = [&](QStringView chave) { return Ler(ALinha, u"Retorno400", chave); };
    t.SeuNumero = t.SeuNumero.trimmed();
    t.NumeroDocumento = t.NumeroDocumento.trimmed();
    if (StrToInt64Def(ler(u"data.credito"), 0) != 0) t.DataCredito = DataDDMMYYYY(ler(u"data.credito"));
    t.DataOcorrencia = DataDDMMYYYY(ler(u"data.ocorrencia"));
    if (StrToInt64Def(ler(u"data.vencimento"), 0) != 0)
        t.SetVencimento(DataDDMMYYYY(ler(u"data.vencimento")));
    const int especie = StrToIntDef(ler(u"titulo.especie"), 0);
    t.EspecieDoc = especie == 0 ? u"DM"_s : especie == 1 ? u"DS"_s : u"OUT"_s;
}

} // namespace qelt::collection
