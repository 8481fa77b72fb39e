// Banco Votorantim: bar code with the convênio, CNAB 400 header, detail and trailer, the
// CNAB 400 return and the bank's code tables.
#include "collection/banks/votorantim/BancoVotorantim.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/CampoRetorno.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoVotorantim, cobBancoVotorantim);

namespace {

QDate DataVotorantim(const QString& linha, int pos) {
    return DataDDMMYY(Copy(linha, pos, 6));
}

} // namespace

TVizeBancoVotorantim::TVizeBancoVotorantim(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 6;
    fpNome = u"Banco Votorantim"_s;
    fpNumero = 655;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 10;
    fpTamanhoCarteira = 3;
    fpTamanhoMaximoNossoNum = 10;
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
}

unsigned TVizeBancoVotorantim::VariantesCNAB() const {
    return vcRemessa400 | vcRetorno400;
}

QString TVizeBancoVotorantim::MensagemVarianteRecusada(TVarianteCNAB) const {
    return u"CNAB 240 não implementado."_s;
}

QList<const TDescricaoRegistro*> TVizeBancoVotorantim::DescricoesRegistros() const {
    return DescricoesBase::Todas() +
           QList<const TDescricaoRegistro*>{&DescricoesDados::Registro(u"votorantim", u"HeaderVotorantim"),
                                            &DescricoesDados::Registro(u"votorantim", u"DetalheVotorantim")};
}

QString TVizeBancoVotorantim::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    fpModulo.CalculoPadrao();
    fpModulo.Documento = ATitulo->NossoNumero();
    fpModulo.Calcular();
    const int resto = fpModulo.ModuloFinal;
    if (resto == 0) return u"1"_s;
    if (resto == 1) return u"0"_s;
    return QString::number(11 - resto);
}

QString TVizeBancoVotorantim::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return PadLeft(ATitulo->NossoNumero().right(9), 9, u'0');
}

// The account is stored at the bank's width of 10: its last 8 digits are printed.
QString TVizeBancoVotorantim::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return PadLeft(c.Agencia().right(5), 5, u'0') + u" / "_s + PadLeft(c.Conta().right(8), 8, u'0') +
           CampoN(c.ContaDigito, 1);
}

QString TVizeBancoVotorantim::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString codigo = u"6559"_s + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + CampoN(Cedente().Convenio, 10) +
                           u"500"_s + PadLeft(ATitulo->NossoNumero().right(9), 10, u'0') + u"00"_s;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

void TVizeBancoVotorantim::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    FNumeroRemessa = NumeroRemessa;
    TRegistroCNAB registro(DescricoesDados::Registro(u"votorantim", u"HeaderVotorantim"));
    registro << Cedente().Nome << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s) << NumeroRemessa;
    ARemessa.append(registro.TextoMaiusculo());
}

void TVizeBancoVotorantim::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString movimento =
        TextosDados::CodigoDoTipo(u"votorantim", u"kMovimentosVotorantim", t.OcorrenciaOriginal.Tipo, u"01");
    const QString especieTitulo = t.EspecieDoc.trimmed();
    QString especie = u"01"_s;
    if (especieTitulo == u"DS") especie = u"08"_s;
    if (especieTitulo == u"CC") especie = u"31"_s;
    QString inscricaoSacado = u"03"_s;
    if (s.Pessoa == pFisica) inscricaoSacado = u"01"_s;
    if (s.Pessoa == pJuridica) inscricaoSacado = u"02"_s;

    TRegistroCNAB registro(DescricoesDados::Registro(u"votorantim", u"DetalheVotorantim"));
    registro << (c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(c.CNPJCPF()) << c.Convenio
             << t.NumeroDocumento << t.NossoNumero() << t.Carteira() << movimento << t.NumeroDocumento
             << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
             << c.Agencia().right(5) << especie << (t.Aceite == atSim ? u"A"_s : u"N"_s)
             << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s) << t.Instrucao1.trimmed()
             << t.Instrucao2.trimmed() << CampoValorCurto(t.ValorMoraJuros, 13)
             << DataCNABCurta(t.DataDesconto, u"ddmmyy"_s) << CampoValorCurto(t.ValorDesconto, 13)
             << CampoValorCurto(t.ValorIOF, 13) << CampoValorCurto(t.ValorAbatimento, 13) << inscricaoSacado
             << OnlyNumber(s.CNPJCPF) << s.NomeSacado << s.Logradouro.trimmed() + u' ' + s.Numero.trimmed()
             << s.Bairro << s.CEP << s.Cidade << s.UF << s.SacadoAvalista.NomeAvalista
             << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << t.DiasDeProtesto()
             << qint64(aRemessa.size() + 1);
    aRemessa.append(registro.Texto());
}

void TVizeBancoVotorantim::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesBase::Trailer400());
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(registro.TextoMaiusculo());
}

void TVizeBancoVotorantim::LerRetorno240(QStringList&) {
    throw qelt::Exception(u"CNAB 240 não implementado."_s);
}

void TVizeBancoVotorantim::LerRetorno400(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    if (ARetorno.isEmpty()) ARetorno.append(QString());
    const QString& header = ARetorno[0];
    if (StrToIntDef(CopyView(header, 77, 3), -1) != 655)
        throw qelt::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    const QString codigoCedente = Copy(header, 27, 10).trimmed();
    boleto.DataArquivo = DataVotorantim(header, 100);
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 395, 6), 0);
    if (!boleto.LeCedenteRetorno && codigoCedente != CampoN(cedente.CodigoCedente, 10))
        throw qelt::Exception(u"Código do Cedente do arquivo inválido "_s + codigoCedente);
    const QString detalhe = ARetorno.value(1);
    cedente.SetTipoInscricao(StrToIntDef(CopyView(detalhe, 2, 2), 0) == 1 ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(Copy(detalhe, 4, 14));
        } catch (const qelt::Exception&) {
            // a document the beneficiary refuses is not taken
        }
        cedente.CodigoCedente = codigoCedente;
        cedente.SetAgencia(QString());
        cedente.AgenciaDigito.clear();
        cedente.SetConta(QString());
        cedente.ContaDigito.clear();
    }

    boleto.ListadeBoletos().Clear();
    for (int i = 1; i <= int(ARetorno.size()) - 2; ++i) {
        const QString& linha = ARetorno[i];
        if (!linha.startsWith(u'1')) {
            if (!linha.isEmpty()) NaoLida(boleto, i + 1, linha.at(0));
            continue;
        }
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SeuNumero = Copy(linha, 38, 25);
        t.SetNossoNumero(Copy(linha, 63, 10));
        const int ocorrencia = StrToIntDef(CopyView(linha, 101, 2), 0);
        DefinirOcorrenciaRetorno(t, ocorrencia, CodOcorrenciaToTipo(ocorrencia));
        t.SetCarteira(Copy(linha, 99, 2));
        t.DataOcorrencia = DataVotorantim(linha, 111);
        if (ocorrencia == 3 || ocorrencia == 16) {
            for (int k = 0; k < 4; ++k) {
                const QString motivo = Copy(linha, 367 + 2 * k, 2);
                if (motivo == u"00") continue;
                t.MotivoRejeicaoComando.append(motivo);
                t.DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, StrToIntDef(motivo, 0)));
            }
        }
        t.NumeroDocumento = Copy(linha, 117, 10);
        if (Copy(linha, 147, 2) != u"00") t.SetVencimento(DataVotorantim(linha, 147));
        t.SetValorDocumento(ValorCentavos(Copy(linha, 153, 13)));
        const int especie = StrToIntDef(CopyView(linha, 174, 2), -1);
        t.EspecieDoc = especie == 1    ? u"DM"_s
                       : especie == 8  ? u"DS"_s
                       : especie == 31 ? u"CC"_s
                                       : Copy(linha, 174, 2);
        t.ValorDespesaCobranca = ValorCentavos(Copy(linha, 176, 13));
        t.ValorOutrasDespesas = ValorCentavos(Copy(linha, 189, 13));
        t.ValorIOF = ValorCentavos(Copy(linha, 215, 13));
        t.ValorAbatimento = ValorCentavos(Copy(linha, 228, 13));
        t.ValorDesconto = ValorCentavos(Copy(linha, 241, 13));
        t.ValorPago = ValorCentavos(Copy(linha, 254, 13));
        t.ValorMoraJuros = ValorCentavos(Copy(linha, 267, 13));
        t.ValorOutrosCreditos = ValorCentavos(Copy(linha, 280, 13));
        if (Copy(linha, 296, 2) != u"00") t.DataCredito = DataVotorantim(linha, 296);
    }
}

const TTabelaOcorrencias* TVizeBancoVotorantim::TabelaOcorrencias() const {
    return &TextosDados::Ocorrencias(u"votorantim", u"kOcorrenciasVotorantim", u"kDescricoesVotorantim");
}

// Two kinds take another code than their first row's.
QString TVizeBancoVotorantim::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    if (TipoOcorrencia == toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica) return u"18"_s;
    if (TipoOcorrencia == toRetornoConfAlteracaoDiasBaixaAutomatica) return u"24"_s;
    return TVizeBancoClass::TipoOcorrenciaToCod(TipoOcorrencia);
}

QString TVizeBancoVotorantim::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                           int CodMotivo) {
    const TTabelaMotivos& motivos = TextosDados::Motivos(u"votorantim", u"Motivos");
    if (!motivos.Trata(TipoOcorrencia)) return {};
    const QString texto = motivos.Texto(TipoOcorrencia, CodMotivo);
    return texto.isEmpty() ? CampoZ(CodMotivo, 3) + u" - Outros Motivos"_s : texto;
}

TVizeTipoOcorrencia TVizeBancoVotorantim::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"votorantim", u"kCodigosRemessaVotorantim", CodOcorrencia,
                                     toRemessaRegistrar);
}

} // namespace qelt::collection
