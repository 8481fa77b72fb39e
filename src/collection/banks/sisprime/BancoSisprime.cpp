// Sisprime: numbering, bar code, CNAB 400 records and return.
#include "collection/banks/sisprime/BancoSisprime.h"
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
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "collection/banks/cresol/BancoCresolSCRS.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoSisprime, cobBancoSisprime, cobUniprimeNortePR);

namespace {

// Bradesco's CNAB 400 commands.
QString ComandoSisprime(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"bradesco", u"Comandos400", tipo, u"01");
}

QString EspecieSisprime(const QString& especie) {
    const QString e = especie.trimmed();
    const char* codigo = TextosDados::TextoDoCodigo(u"sisprime", u"kEspeciesSisprime", e);
    return codigo ? QString::fromLatin1(codigo) : e;
}

} // namespace

TVizeBancoSisprime::TVizeBancoSisprime(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 1;
    fpNome = u"SISPRIME"_s;
    fpNumero = 84;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

unsigned TVizeBancoSisprime::VariantesCNAB() const {
    return vcRemessa400 | vcRetorno400 | vcRetorno240;
}

QString TVizeBancoSisprime::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::DigitoNossoNumero(ATitulo->Carteira() + ATitulo->NossoNumero());
}

QString TVizeBancoSisprime::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString campoLivre = NumeracaoBradesco::CampoLivre(
        {Cedente().Agencia(), ATitulo->Carteira(), ATitulo->NossoNumero(), Cedente().Conta()});
    const QString codigo = u"0849"_s + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

QString TVizeBancoSisprime::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

void TVizeBancoSisprime::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB r(DescricoesDados::Registro(u"sisprime", u"HeaderSisprime400"));
    r << c.CodigoCedente << c.Nome << fpNome << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s)
      << NumeroRemessa;
    ARemessa.append(MaiusculasAZ(r.Texto()));
}

QString TVizeBancoSisprime::InstrucaoProtestoNegativacao(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    int instrucao = StrToIntDef(t.Instrucao1.trimmed(), 0);
    if (instrucao == 0) {
        if (t.DiasDeProtesto() > 0)
            instrucao = t.TipoDiasProtesto() == diUteis ? 2 : 1;
        else
            instrucao = t.DiasDeNegativacao() > 0 ? 7 : 3;
    }
    const QDate vencimento = t.Vencimento();
    qint64 dias = 0;
    switch (instrucao) {
    case 1:
        dias = t.DataProtesto().isValid() ? vencimento.daysTo(t.DataProtesto()) : 0;
        break;
    case 2:
        dias = vencimento.isValid() && t.DataProtesto().isValid()
                   ? DiasUteisEntre(vencimento, t.DataProtesto())
                   : 0;
        break;
    case 7:
        dias = t.DataNegativacao().isValid() ? vencimento.daysTo(t.DataNegativacao()) : 0;
        break;
    case 3:
    case 99:
        break;
    default:
        instrucao = 0;
        break;
    }
    if ((instrucao == 1 || instrucao == 2 || instrucao == 7) && (dias < 5 || dias > 55))
        throw qelt::Exception(
            u"O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"_s);
    return CampoZ(instrucao, 2) + CampoZ(dias, 2);
}

void TVizeBancoSisprime::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString nossoTitulo = t.NossoNumero();
    QString nosso = nossoTitulo, digito;
    if (c.ResponEmissao == tbBancoEmite && StrToInt64Def(OnlyNumber(nossoTitulo), 0) == 0) {
        nosso = QString(11, u'0');
        digito = u"0"_s;
    } else {
        digito = CalcularDigitoVerificador(ATitulo);
    }
    if (nossoTitulo.isEmpty()) digito = u"0"_s;
    const QString instrucao = InstrucaoProtestoNegativacao(ATitulo);
    const QDate desconto = t.DataDesconto;

    TRegistroCNAB d(DescricoesDados::Registro(u"sisprime", u"DetalheSisprime400"));
    d << StrToInt64Def(t.Carteira().trimmed(), 0) << StrToInt64Def(OnlyNumber(c.Agencia()), 0)
      << StrToInt64Def(OnlyNumber(c.Conta()), 0) << c.ContaDigito << t.SeuNumero
      << (t.PercentualMulta > 0 ? u"2"_s : u"0"_s) << RoundHalfEven(t.PercentualMulta * 100) << nosso
      << digito << (t.CarteiraEnvio == tceCedente ? u"2"_s : u"1"_s)
      << ComandoSisprime(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
      << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
      << EspecieSisprime(t.EspecieDoc) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s) << instrucao
      << CampoValorCurto(t.ValorMoraJuros, 13)
      << (desconto.isValid() && desconto >= QDate(2000, 1, 1) ? DataCNAB(desconto, u"ddmmyy"_s) : u"000000"_s)
      << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorAbatimento, 13)
      << (s.Pessoa == pFisica ? u"01"_s : (s.Pessoa == pJuridica ? u"02"_s : u"99"_s))
      << OnlyNumber(s.CNPJCPF) << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento
      << OnlyNumber(s.CEP) << s.Bairro << s.Cidade << s.UF << qint64(aRemessa.size() + 1);
    const qsizetype antes = aRemessa.size();
    aRemessa.append(MaiusculasAZ(d.Texto()));
    if (!t.Mensagem.isEmpty()) {
        TRegistroCNAB m(DescricoesDados::Registro(u"sisprime", u"MensagensSisprime400"));
        for (int i = 0; i < 4; ++i)
            m << t.Mensagem.value(i);
        m << qint64(antes + 2);
        aRemessa.append(MaiusculasAZ(m.Texto()));
    }
}

void TVizeBancoSisprime::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB r(DescricoesBase::Trailer400());
    r << qint64(ARemessa.size() + 1);
    ARemessa.append(r.Texto());
}

void TVizeBancoSisprime::LerRetorno400(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    if (ARetorno.isEmpty()) ARetorno.append(QString());
    const QString& h = ARetorno[0];
    if (StrToIntDef(CopyView(h, 77, 3), -1) != fpNumero)
        throw qelt::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    const QString codigoEmpresa = Copy(h, 27, 20).trimmed();
    const QString nome = Copy(h, 47, 30).trimmed();
    const QString primeira = ARetorno.value(1);
    const QString agencia = Copy(primeira, 26, fpAOwner->TamanhoAgencia()).trimmed();
    const QString conta = Copy(primeira, 30, fpAOwner->TamanhoConta()).trimmed();
    const QString digitoConta = Copy(primeira, 37, 1);
    boleto.NumeroArquivo = StrToIntDef(CopyView(h, 109, 5), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(h, 95, 6));
    boleto.DataCreditoLanc = DataDDMMYY(Copy(h, 380, 6));
    const bool cpf = StrToIntDef(CopyView(primeira, 2, 2), 0) == 11;
    const QString documento = cpf ? Copy(primeira, 7, 11) : Copy(primeira, 4, 14);
    ValidarDadosRetorno(agencia, conta);
    TVizeCedente& c = Cedente();
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CampoN(c.Convenio, 20))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido"_s);
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            c.SetCNPJCPF(documento);
        } catch (const qelt::Exception&) {
            // a document the beneficiary refuses is not taken
        }
        c.CodigoCedente = codigoEmpresa;
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.AgenciaDigito = u"0"_s;
        c.SetConta(conta);
        c.ContaDigito = digitoConta;
    }

    boleto.ListadeBoletos().Clear();
    auto estrito = [](const QString& texto) { return texto.trimmed().isEmpty() ? 0 : InteiroEstrito(texto); };
    for (int i = 1; i <= int(ARetorno.size()) - 2; ++i) {
        const QString& linha = ARetorno[i];
        if (!linha.startsWith(u'1')) {
            if (!linha.isEmpty()) NaoLida(boleto, i + 1, linha.at(0));
            continue;
        }
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SeuNumero = Copy(linha, 38, 25);
        t.NumeroDocumento = Copy(linha, 117, 10);
        t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(StrToIntDef(CopyView(linha, 109, 2), 0));
        const int codigo = estrito(Copy(linha, 109, 2));
        if (codigo == 19) {
            const QString motivo = Copy(linha, 295, 1);
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(motivo == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        } else {
            const bool sempre =
                codigo == 2 || codigo == 6 || codigo == 9 || codigo == 10 || codigo == 15 || codigo == 17;
            for (int k = 0; k < 5; ++k) {
                const QString texto = Copy(linha, 319 + 2 * k, 2);
                const int motivo = estrito(texto);
                if (k == 0 && !sempre && motivo == 0) {
                    t.MotivoRejeicaoComando.append(u"00"_s);
                    t.DescricaoMotivoRejeicaoComando.append(u"Sem Motivo"_s);
                } else if (k == 0 || motivo != 0) {
                    t.MotivoRejeicaoComando.append(texto);
                    t.DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
                }
            }
        }
        t.DataOcorrencia = DataDDMMYY(Copy(linha, 111, 6));
        if (Copy(linha, 147, 2) != u"00") t.SetVencimento(DataDDMMYY(Copy(linha, 147, 6)));
        t.SetValorDocumento(ValorCentavos(Copy(linha, 153, 13)));
        t.ValorIOF = ValorCentavos(Copy(linha, 215, 13));
        t.ValorAbatimento = ValorCentavos(Copy(linha, 228, 13));
        t.ValorDesconto = ValorCentavos(Copy(linha, 241, 13));
        t.ValorMoraJuros = ValorCentavos(Copy(linha, 267, 13));
        t.ValorOutrosCreditos = ValorCentavos(Copy(linha, 280, 13));
        t.ValorRecebido = ValorCentavos(Copy(linha, 254, 13));
        t.SetNossoNumero(Copy(linha, 71, 11));
        t.SetCarteira(Copy(linha, 22, 3));
        t.ValorDespesaCobranca = ValorCentavos(Copy(linha, 176, 13));
        t.ValorOutrasDespesas = ValorCentavos(Copy(linha, 189, 13));
        if (StrToInt64Def(CopyView(linha, 296, 6), 0) != 0) t.DataCredito = DataDDMMYY(Copy(linha, 296, 6));
    }
}

TVizeTipoOcorrencia TVizeBancoSisprime::CodOcorrenciaToTipo(int CodOcorrencia) {
    return OcorrenciasBradesco::Tipo(CodOcorrencia, VIZeBoleto().LayoutRemessa == c240);
}

QString TVizeBancoSisprime::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasBradesco::Codigo(TipoOcorrencia, VIZeBoleto().LayoutRemessa == c240);
}

QString TVizeBancoSisprime::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasBradesco::Descricao(TipoOcorrencia, VIZeBoleto().LayoutRemessa == c240, true);
}

QString TVizeBancoSisprime::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return TVizeBancoCresolSCRS::MotivoInteiro(TipoOcorrencia, CodMotivo, true);
}

TVizeTipoOcorrencia TVizeBancoSisprime::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return OcorrenciasBradesco::TipoRemessa(CodOcorrencia);
}

QList<const TDescricaoRegistro*> TVizeBancoSisprime::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"sisprime", u"Todas");
}

} // namespace qelt::collection
