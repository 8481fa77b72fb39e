// Banco Fibra: digits and bar code, the CNAB 400 remittance (detail, guarantor, message and
// NF-e records), its return and the code tables.
#include "collection/banks/fibra/BancoFibra.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/abc/PlataformaABC.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoFibra, cobBancoFibra);

namespace {

qint64 DiasDeProtestoFibra(const TVizeTitulo& t) {
    if (t.DiasDeProtesto() > 0) return t.DiasDeProtesto();
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento())
        return t.Vencimento().daysTo(t.DataProtesto());
    return 0;
}

} // namespace

TVizeBancoFibra::TVizeBancoFibra(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 0;
    fpNome = u"FIBRA"_s;
    fpNumero = 224;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 3;
    fpLayoutVersaoArquivo = 22;
    fpLayoutVersaoLote = 0;
    fpDensidadeGravacao.clear();
    fpCodParametroMovimento.clear();
    fpOrientacoesBanco.append(u"TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO."_s);
    fpLeitura400.valorOutrosCreditos = {};
    fpLeitura400.valorOutrasDespesas = {};
    fpLeitura400.dataCredito = {386, 6};
}

unsigned TVizeBancoFibra::VariantesCNAB() const {
    return vcRemessa400 | vcRetorno400 | vcRetorno240;
}

QString TVizeBancoFibra::MensagemVarianteRecusada(TVarianteCNAB variante) const {
    return variante == vcRemessa240 ? u"Não implementado CNAB240"_s
                                    : TVizeBancoClass::MensagemVarianteRecusada(variante);
}

QString TVizeBancoFibra::GetLocalPagamento() {
    return u"Pagavel em toda rede bancaria"_s;
}

QString TVizeBancoFibra::DigitoFinalModulo() {
    return fpModulo.ModuloFinal == 1 ? u"P"_s : QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoFibra::CodigoCarteiraBanco(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    if (carteira == u"D") return u"110"_s;
    if (carteira == u"6") return u"121"_s;
    return carteira;
}

QString TVizeBancoFibra::CodigoCarteiraRemessa(TVizeTitulo* ATitulo) {
    const int carteira = StrToIntDef(ATitulo->Carteira(), -1);
    if (carteira == 110) return u"D"_s;
    if (carteira == 121) return u"6"_s;
    return ATitulo->Carteira();
}

// One digit for the printed fields, the bar code, the files and every caller.
QString TVizeBancoFibra::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString documento = CampoN(Cedente().Agencia(), 4) + CampoN(CodigoCarteiraBanco(ATitulo), 3) +
                              CampoN(ATitulo->NossoNumero(), 10);
    fpModulo.FormulaDigito = frModulo10;
    fpModulo.MultiplicadorInicial = 2;
    fpModulo.MultiplicadorFinal = 1;
    fpModulo.MultiplicadorAtual = 0;
    fpModulo.Documento = documento;
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoFibra::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return CampoN(c.Agencia(), 4) + CampoN(CodigoCarteiraBanco(ATitulo), 3) + CampoN(c.Operacao, 7) +
           CampoN(ATitulo->NossoNumero(), 10) + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoFibra::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return CodigoCarteiraBanco(ATitulo) + u'/' + CampoN(ATitulo->NossoNumero(), 10) + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoFibra::MontarCampoCodigoCedente(TVizeTitulo*) {
    return CampoN(Cedente().Agencia(), 4) + u'/' + CampoN(Cedente().Conta(), 9);
}

QString TVizeBancoFibra::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    const char* codigo =
        TextosDados::TextoDoCodigo(u"fibra", u"kEspeciesFibra", ATitulo->EspecieDoc.toUpper());
    return codigo ? QString::fromLatin1(codigo) : ATitulo->EspecieDoc;
}

// The bank's codes: 1 a fixed value, 2 a percentage, 0 no fine.
QString TVizeBancoFibra::DefineTipoMulta(TVizeTitulo* ATitulo) {
    if (ATitulo->PercentualMulta <= 0) return u"0"_s;
    return ATitulo->MultaValorFixo ? u"1"_s : u"2"_s;
}

int TVizeBancoFibra::DefinePosicaoNossoNumeroRetorno() {
    return VIZeBoleto().LayoutRemessa == c240 ? 38 : 63;
}

void TVizeBancoFibra::EhObrigatorioAgenciaDV() {}
void TVizeBancoFibra::EhObrigatorioContaDV() {}

void TVizeBancoFibra::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    ARemessa.append(PlataformaABC::Header400(c.CodigoCedente, c.Nome, fpNumero, u"FIBRA"_s));
}

QString TVizeBancoFibra::GerarRegistroHeader240(int) {
    throw qelt::Exception(u"Não implementado CNAB240"_s);
}

void TVizeBancoFibra::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString tipoMulta = DefineTipoMulta(&t);
    // A fixed fine is a value (2 decimals), a percentage has 4 decimals.
    const qint64 multa = tipoMulta == u"1"   ? RoundHalfEven(t.PercentualMulta * 100)
                         : tipoMulta == u"2" ? RoundHalfEven(t.PercentualMulta * 10000)
                                             : 0;
    const qint64 diasMulta = t.DataMulta.isValid() && t.Vencimento().isValid()
                                 ? qMax<qint64>(0, t.Vencimento().daysTo(t.DataMulta))
                                 : 0;
    const QString carteira = CodigoCarteiraRemessa(&t);
    const qint64 diasProtesto = DiasDeProtestoFibra(t);
    const bool desconto = t.DataDesconto.isValid() && t.DataDesconto >= QDate(2000, 1, 1);

    TRegistroCNAB registro(DescricoesDados::Registro(u"fibra", u"Detalhe400"));
    registro << u"0"_s + TipoInscricaoCedenteRemessa() << OnlyNumber(c.CNPJCPF()) << c.CodigoCedente
             << t.NumeroDocumento << t.NossoNumero() << CalcularDigitoVerificador(&t) << tipoMulta << multa
             << diasMulta << (carteira.isEmpty() ? u"0"_s : carteira.left(1))
             << TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo) << t.SeuNumero
             << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
             << fpNumero << DefineEspecieDoc(&t) << CodigoAceiteAN(&t)
             << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s) << (diasProtesto > 0 ? u"09"_s : u"10"_s)
             << CampoValorCurto(t.ValorMoraJuros, 13)
             << (desconto ? DataCNAB(t.DataDesconto, u"ddmmyy"_s) : u"000000"_s)
             << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorIOF, 13)
             << CampoValorCurto(t.ValorAbatimento, 13) << CodigoInscricaoSacado(&t) << OnlyNumber(s.CNPJCPF)
             << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro
             << OnlyNumber(s.CEP) << s.Cidade << s.UF << s.SacadoAvalista.NomeAvalista << diasProtesto
             << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));

    // The bank's order: detail, guarantor, message, then the NF-e records.
    const QString avalista = PlataformaABC::BeneficiarioFinal400(t, u"0"_s + CodigoInscricaoAvalista(&t),
                                                                 qint64(aRemessa.size() + 1));
    if (!avalista.isEmpty()) aRemessa.append(avalista);
    const QString mensagem = MontaInstrucoesCNAB400(&t, int(aRemessa.size()));
    if (!mensagem.isEmpty()) aRemessa.append(mensagem);
    if (t.ListaDadosNFe().Count() > 0) GerarRegistrosNFe(&t, aRemessa);
}

QString TVizeBancoFibra::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    if (ATitulo->Mensagem.isEmpty()) return {};
    return PlataformaABC::Mensagem400(ATitulo->Mensagem, nRegistro + 1);
}

void TVizeBancoFibra::GerarRegistrosNFe(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    PlataformaABC::AcrescentarNFe400(*ATitulo, aRemessa);
}

// Pefisa's return codes with Fibra's own texts.
const TTabelaOcorrencias* TVizeBancoFibra::TabelaOcorrencias() const {
    return &TextosDados::Ocorrencias(u"pefisa", u"kOcorrenciasPefisa", u"fibra:kDescricoesFibra");
}

// An occurrence outside the table is not told as the "02" its code lookup falls back to.
QString TVizeBancoFibra::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    if (TipoOcorrencia == toRetornoOutrasOcorrencias) return {};
    return TVizeBancoClass::TipoOcorrenciaToDescricao(TipoOcorrencia);
}

// The bank's error tables (entries, write-offs and instructions refused), one a kind.
QString TVizeBancoFibra::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                      const QString& CodMotivo) {
    const QString tabela = TextosDados::CodigoDoTipo(u"fibra", u"kMotivosFibra", TipoOcorrencia, {});
    if (tabela.isEmpty()) return {};
    const char* texto = TextosDados::TextoDoCodigo(u"industrial", tabela, CodMotivo);
    return CodMotivo + (texto && *texto ? u" - "_s + QString::fromUtf8(texto) : u" - Outros motivos"_s);
}

TVizeTipoOcorrencia TVizeBancoFibra::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::Ocorrencias(u"fibra", u"kRemessasFibra", u"", 2, toRemessaRegistrar)
        .Tipo(CodOcorrencia);
}

QString TVizeBancoFibra::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    return TextosDados::Ocorrencias(u"fibra", u"kRemessasFibra", u"", 1).Codigo(TipoOcorrencia);
}

void TVizeBancoFibra::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString codigo = Copy(header, 27, 20).trimmed();
    if (!boleto.LeCedenteRetorno && cedente.CodigoCedente != codigo)
        throw qelt::Exception(
            QStringLiteral("Convênio: %1 do arquivo não correspondem aos dados do Cedente!").arg(codigo));
    fNomeRetorno = Copy(header, 47, 30).trimmed();
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    const int tipo = StrToIntDef(CopyView(ARetorno.value(1), 2, 2), 0);
    cedente.SetTipoInscricao(tipo == 1 || tipo == 11 ? pFisica : pJuridica);
}

void TVizeBancoFibra::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    if (VIZeBoleto().LeCedenteRetorno) {
        TVizeCedente& cedente = Cedente();
        cedente.Nome = fNomeRetorno;
        cedente.SetAgencia(Copy(ALinha, 18, 4));
        cedente.SetConta(Copy(ALinha, 22, 16));
        t.SetCarteira(Copy(ALinha, 83, 3));
    } else {
        t.SetCarteira(QString());
    }
    t.EspecieDoc = Copy(ALinha, 174, 2);
    t.EspecieDoc = DefineEspecieDoc(&t);
    if (t.OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        t.OcorrenciaOriginal.CodigoDesconhecido =
            Copy(ALinha, fpLeitura400.ocorrencia.pos, fpLeitura400.ocorrencia.tamanho);
    // Up to four error codes of a refused entry, write-off or instruction.
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    if (tipo == toRetornoRegistroRecusado || tipo == toRetornoBaixaRejeitada ||
        tipo == toRetornoInstrucaoRejeitada) {
        for (int pos = 378; pos <= 384; pos += 2) {
            const QString motivo = Copy(ALinha, pos, 2);
            if (motivo.trimmed().isEmpty() || motivo == u"00") continue;
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(tipo, motivo));
        }
    }
    // The due date of 119-124 stands when 147-152 carries none.
    const QString venc1 = Copy(ALinha, 119, 6);
    if (StrToInt64Def(CopyView(ALinha, 147, 6), 0) <= 0 && StrToInt64Def(venc1, 0) != 0)
        t.SetVencimento(DataDDMMYY(venc1));
}

QList<const TDescricaoRegistro*> TVizeBancoFibra::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"fibra", u"Todas");
}

void TVizeBancoFibra::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeBancoClass::DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
    if (ATitulo->OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        ATitulo->OcorrenciaOriginal.CodigoDesconhecido =
            Copy(ALinha, fpLeitura240.ocorrencia.pos, fpLeitura240.ocorrencia.tamanho);
}

} // namespace qelt::collection
